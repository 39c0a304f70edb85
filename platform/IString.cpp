#include "platform/IString.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

IString::IString(const char* text) : text_(text ? text : "") {}

IString::IString(const char* bytes, unsigned long length) : text_(bytes, length) {}

IString::IString(double value)
{
    // At 15 digits the longest result is 22 characters (sign, digit, point, 14 digits, "e", sign,
    // three exponent digits), so 40 hold it with the final zero.
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*g", 15, value);
    text_ = buffer.data();
}

IString::IString(unsigned long value) : text_(std::to_string(value)) {}

unsigned long IString::length() const { return text_.size(); }

const char* IString::c_str() const { return text_.c_str(); }

unsigned long IString::indexOf(const IString& text, unsigned long startPos) const
{
    const std::size_t from = startPos == 0 ? 0 : startPos - 1;
    // An offset equal to the size passes: in "abc" the empty text is found at 4, but from 5 on the
    // answer is 0.
    if (from > text_.size())
        return 0;
    const std::size_t found = text_.find(text.text_, from);
    return found == std::string::npos ? 0 : found + 1;
}

unsigned long IString::lastIndexOfAnyOf(const IString& characters, unsigned long startPos) const
{
    if (startPos == 0 || text_.empty())
        return 0;
    // A startPos past the end means the last character. The test above keeps both subtractions
    // from wrapping below 0. In "a.b.c", looking for "." from 3 gives offset 2, finds offset 1 and
    // returns 2.
    const std::size_t from = std::min<std::size_t>(startPos, text_.size()) - 1;
    const std::size_t found = text_.find_last_of(characters.text_, from);
    return found == std::string::npos ? 0 : found + 1;
}

IString IString::subString(unsigned long startPos, unsigned long length) const
{
    const std::size_t from = startPos == 0 ? 0 : startPos - 1;
    // std::string::substr throws for an offset past the end, so that case ends here. Too large a
    // length is cut: "abcdef" from 3 for 2 gives "cd", for 99 "cdef".
    if (from >= text_.size())
        return IString();
    const std::string part = text_.substr(from, length);
    // Passing the size keeps zero bytes inside the text; the constructor from a plain pointer
    // would stop at the first.
    return IString(part.data(), part.size());
}

IString& IString::strip(const IString& characters) { return stripLeading(characters).stripTrailing(characters); }

IString& IString::stripLeading(const IString& characters)
{
    const std::size_t first = text_.find_first_not_of(characters.text_);
    // Finding no other character means that the whole text goes.
    text_.erase(0, first == std::string::npos ? text_.size() : first);
    return *this;
}

IString& IString::stripTrailing(const IString& characters)
{
    const std::size_t last = text_.find_last_not_of(characters.text_);
    text_.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

namespace {

// Length of the decimal number (sign, digits with an optional point, an
// optional exponent) at the start of text, or 0.
std::size_t numberLength(const std::string& text, std::size_t start)
{
    // Gives back its argument when no digit stands there, which the callers use to detect missing
    // digits. The cast matters because isdigit is undefined for negative char values.
    auto digitsFrom = [&text](std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        return end;
    };
    std::size_t at = start;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integerEnd = digitsFrom(at);
    std::size_t end = integerEnd;
    bool hasDigits = integerEnd > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = digitsFrom(end + 1);
        // Digits on one side of the point are enough: "5." and ".5" are numbers, "." is not.
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = digitsFrom(exponent);
        // An exponent counts only with digits: "2e+" has length 1, while "-1.5e3x" has length 6.
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return end - start;
}

}  // namespace

double IString::asDouble() const
{
    std::size_t start = 0;
    while (start < text_.size() && std::isspace(static_cast<unsigned char>(text_[start])))
        ++start;
    // Measuring first keeps out forms that strtod would accept, such as "inf" or hexadecimal:
    // "0x10" has length 1 and reads as 0.
    const std::size_t length = numberLength(text_, start);
    if (length == 0)
        return 0.0;
    // The number alone, read in the C locale whatever the program's locale is.
    const std::string number = text_.substr(start, length);
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (cLocale == locale_t(nullptr))
        return std::strtod(number.c_str(), nullptr);
    const double value = strtod_l(number.c_str(), nullptr, cLocale);
    freelocale(cLocale);
    return value;
}

IString& IString::operator+=(const IString& other)
{
    text_ += other.text_;
    return *this;
}

IString operator+(const IString& left, const IString& right)
{
    IString sum = left;
    sum += right;
    return sum;
}
