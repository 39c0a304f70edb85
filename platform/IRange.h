#pragma once

#include <algorithm>
#include <climits>

// An inclusive range of text offsets.
class IRange {
public:
    IRange(long lowerBound, long upperBound) : lower_(lowerBound), upper_(upperBound) {}
    long lowerBound() const { return lower_; }
    long upperBound() const { return upper_; }

private:
    long lower_;
    long upper_;
};

// As an upper bound: the end of the text, however long it is.
inline constexpr long endOfText = LONG_MAX;

// The part of a text of this length that a range selects, from first to before
// behindLast: kept within the text, and empty where the upper bound lies below
// the lower one.
struct TextSpan {
    long first;
    long behindLast;
};

inline TextSpan spanWithin(const IRange& range, long length)
{
    const long first = std::clamp(range.lowerBound(), 0L, length);
    return {first, range.upperBound() >= length ? length : std::max(first, range.upperBound() + 1)};
}
