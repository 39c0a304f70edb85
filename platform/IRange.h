#pragma once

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
