/*
 * Pins down the string class's conventions: positions count from one, zero means not found, and
 * lengths or starts beyond the text are cut back, not refused. Tables of named rows drive the
 * searches and the conversions to and from double; single tests cover the rest.
 */
#include "platform/IString.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Search {
    const char* name;
    const char* text;
    const char* wanted;
    unsigned long startPos;
    // Counted from the start of the text, not from startPos; 0 means not found.
    unsigned long position;
};

void PrintTo(const Search& row, std::ostream* out) { *out << row.name; }

class IStringIndexOf : public testing::TestWithParam<Search> {};

TEST_P(IStringIndexOf, CountsPositionsFromOneWithZeroForNotFound)
{
    const Search& search = GetParam();
    EXPECT_EQ(IString(search.text).indexOf(search.wanted, search.startPos), search.position);
}

// In "2+3 = 5" the blank before the equals sign is the fourth character, hence 4. Searching
// "a|b|c" from 3 skips the bar at 2 and finds the one at 4.
INSTANTIATE_TEST_SUITE_P(Cases, IStringIndexOf,
                         testing::Values(Search{"resultMark", "2+3 = 5", " =", 1, 4},
                                         Search{"atStart", "|note", "|", 1, 1}, Search{"notFound", "2+3", " =", 1, 0},
                                         Search{"fromLaterStart", "a|b|c", "|", 3, 4},
                                         Search{"startPastEnd", "abc", "a", 9, 0},
                                         Search{"inEmptyText", "", "x", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IString, LastIndexOfAnyOfLooksBackFromTheStartPosition)
{
    const IString text("2+abc*3");
    // The operators stand at 2 and 6. Looking back from 5 passes c, b and a and stops at 2; from 7
    // it stops at 6. A start of 99 is taken as the end of the text, and a start of 0 finds
    // nothing.
    EXPECT_EQ(text.lastIndexOfAnyOf("()*/+-^", 5), 2u);
    EXPECT_EQ(text.lastIndexOfAnyOf("()*/+-^", 7), 6u);
    EXPECT_EQ(text.lastIndexOfAnyOf("()*/+-^", 1), 0u);
    EXPECT_EQ(text.lastIndexOfAnyOf("()*/+-^", 0), 0u);
    EXPECT_EQ(text.lastIndexOfAnyOf("()*/+-^", 99), 6u);
}

TEST(IString, SubStringTakesOneBasedPositionsAndStopsAtTheEnd)
{
    const IString text("2+3 |note");
    EXPECT_EQ(text.subString(1, 4), IString("2+3 "));
    // The text has nine characters, so only the two at 8 and 9 are left of the ten asked for.
    EXPECT_EQ(text.subString(8, 10), IString("te"));
    EXPECT_EQ(text.subString(1, 0), IString(""));
}

TEST(IString, StripRemovesTheGivenCharactersAtBothEndsOnly)
{
    EXPECT_EQ(IString(" \t2 + 3\r \t").strip(" \t\r"), IString("2 + 3"));
    // Text made up of stripped characters alone becomes empty.
    EXPECT_EQ(IString(" \t\r ").strip(" \t\r"), IString(""));
    EXPECT_EQ(IString("  abc ").stripLeading(" "), IString("abc "));
    EXPECT_EQ(IString("  abc ").stripTrailing(" "), IString("  abc"));
}

struct Number {
    const char* name;
    const char* text;
    double value;
};

void PrintTo(const Number& row, std::ostream* out) { *out << row.name; }

class IStringAsDouble : public testing::TestWithParam<Number> {};

// Reading stops at the first character that cannot continue a decimal number, so "7e" gives 7.
// "inf" and "0x10" give 0, where the C function strtod would read infinity and 16.
TEST_P(IStringAsDouble, ReadsTheLeadingDecimalNumberAndZeroForNone)
{
    EXPECT_DOUBLE_EQ(IString(GetParam().text).asDouble(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, IStringAsDouble,
                         testing::Values(Number{"plain", "0.0", 0.0}, Number{"exponent", "1.0e-5", 1.0e-5},
                                         Number{"unitBehind", "2.5kg", 2.5}, Number{"leadingBlanks", "  -3", -3.0},
                                         Number{"plusSign", "+4", 4.0}, Number{"pointFirst", ".5", 0.5},
                                         Number{"pointLast", "5.", 5.0}, Number{"openExponent", "7e", 7.0},
                                         Number{"letters", "abc", 0.0}, Number{"empty", "", 0.0},
                                         Number{"infinityWord", "inf", 0.0}, Number{"hexadecimal", "0x10", 0.0},
                                         Number{"signAlone", "-", 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Written {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const Written& row, std::ostream* out) { *out << row.name; }

class IStringFromDouble : public testing::TestWithParam<Written> {};

TEST_P(IStringFromDouble, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(IString(GetParam().value), IString(GetParam().text));
}

// Trailing zeros are dropped: the root of two rounds to 1.41421356237310 and loses its last digit.
// The sum 0.1 + 0.2 is slightly above 0.3, which fifteen digits do not show. The text for DBL_MAX
// is rounded up, beyond what a double can hold, so it does not read back as the same value.
INSTANTIATE_TEST_SUITE_P(Cases, IStringFromDouble,
                         testing::Values(Written{"whole", 5.0, "5"}, Written{"roundedSum", 0.1 + 0.2, "0.3"},
                                         Written{"third", 1.0 / 3.0, "0.333333333333333"},
                                         Written{"rootOfTwo", std::sqrt(2.0), "1.4142135623731"},
                                         Written{"large", 1e20, "1e+20"}, Written{"small", 0.00001, "1e-05"},
                                         Written{"largest", DBL_MAX, "1.79769313486232e+308"},
                                         Written{"minusZero", -0.0, "-0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IString, CountsAndConcatenation)
{
    const IString prompt = IString("Initialization ") + IString(2ul) + " of " + IString(3ul);
    EXPECT_EQ(prompt, IString("Initialization 2 of 3"));
    IString line("2+3");
    line += " = ";
    EXPECT_EQ(line + IString(5.0), IString("2+3 = 5"));
}

TEST(IString, KeepsEveryByteOfABuffer)
{
    // The length is passed because a C string would end at the zero byte after "a". Finding "b" at
    // 3 shows that searching goes past that byte too.
    const IString bytes("a\0b", 3);
    EXPECT_EQ(bytes.length(), 3u);
    EXPECT_EQ(bytes.indexOf("b"), 3u);
    // A null pointer counts as empty text; the cast makes it a character pointer.
    EXPECT_EQ(IString(static_cast<const char*>(nullptr)).length(), 0u);
}

}  // namespace
