/*
 * Exercises the steps that turn text into elements: the syntax check on neighbouring characters,
 * the element reader and the conversion of numbers. The element cases call nextElement repeatedly
 * on one engine, which keeps the read position, while the caller keeps the priority between calls.
 * Mode and number of expressions are set beforehand, as they decide whether x and y1..yN are
 * accepted. Rows that need an engine get a new one, and the error rows also fix where readPos
 * stops.
 */
#include "engine/CalcEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using E = CalcEngine;

// Fields that do not apply to an element hold 0 in the tables and are not compared.
struct Element {
    int element;
    int kind;  // the operator that follows, or the function code
    int priority;
    double value;  // numbers and constants
    int yIndex;    // y1..yN
};

// The defaults describe a number that ends the expression: no operator follows, and readElements
// reports priority 0 for it.
Element number(double value, int kind = E::opEnd, int priority = 0)
{
    return {E::elementNumber, kind, priority, value, 0};
}

Element function(int code, int priority) { return {E::elementFunction, code, priority, 0.0, 0}; }

struct ReaderCase {
    const char* name;
    const char* text;
    int mode;
    std::uint32_t expressionCount;
    std::vector<Element> elements;
};

// Reads elements as the counting pass does, up to the one that ends the expression.
std::vector<Element> readElements(CalcEngine& engine, const char* text)
{
    engine.expressionText = text;
    engine.readPos = 0;
    std::vector<Element> elements;
    int priority = 0;
    for (;;) {
        Element e{0, E::opEnd, 0, 0.0, 0};
        e.element = engine.nextElement(e.kind, priority, e.value, e.yIndex);
        // The end has no operator to rank, so whatever the reader left in priority is replaced by
        // the 0 the tables expect.
        e.priority = e.kind == E::opEnd ? 0 : priority;
        // A failing element is stored before the loop ends, so the result is never empty and its
        // last entry holds the error code that the error cases look at.
        elements.push_back(e);
        if (e.element < 0 || e.kind == E::opEnd)
            return elements;
    }
}

// Blanks vanish even inside a number: 1 2+3 starts with 12, and 2e -3 is 0.002. A tab does not:
// placed between 1e and -3 it ends the number at 1, and the minus becomes a subtraction.
class ReaderElements : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderElements, CutsTheTextIntoElements)
{
    const ReaderCase& c = GetParam();
    CalcEngine engine;
    // Needed before the first read: x gives -12 in calculate mode, and y4 gives -10 when there are
    // three expressions.
    engine.variableMode = c.mode;
    engine.expressionCount = c.expressionCount;
    const std::vector<Element> read = readElements(engine, c.text);
    ASSERT_EQ(read.size(), c.elements.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        EXPECT_EQ(read[i].element, c.elements[i].element);
        EXPECT_EQ(read[i].kind, c.elements[i].kind);
        EXPECT_EQ(read[i].priority, c.elements[i].priority);
        if (read[i].element == E::elementNumber || read[i].element == E::elementConstant) {
            EXPECT_EQ(read[i].value, c.elements[i].value);
        }
        if (read[i].element == E::elementY) {
            // The index counts from 0, so y3 has index 2.
            EXPECT_EQ(read[i].yIndex, c.elements[i].yIndex);
        }
    }
}

// Lives at namespace scope because its row holds only the pointer from c_str(), which has to stay
// valid while the tests run. The same goes for longName.
const std::string longNumber(60, '7');

// Adding and subtracting rank 1, multiplying 2, powers 3 and functions 4, and a level of
// parentheses adds 4. In (2+3)*4 the addition gets 1 + 4 = 5 and passes the multiplication at 2. A
// sign is read as -1 and a multiplication one level up, 2 + 4 = 6, so in -2^2 it ranks above the
// power at 3. In sin2^2 the function at 4 likewise ranks above the power.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReaderElements,
    testing::Values(
        ReaderCase{"powerChain",
                   "2^3^2",
                   E::modeCalculate,
                   1,
                   {number(2, E::opPower, 3), number(3, E::opPower, 3), number(2)}},
        ReaderCase{"parenthesesRaisePriority",
                   "(2+3)*4",
                   E::modeCalculate,
                   1,
                   {number(2, E::opAdd, 5), number(3, E::opMultiply, 2), number(4)}},
        ReaderCase{"functionNameInCapitals", "SIN(30)", E::modeCalculate, 1, {function(E::fnSin, 4), number(30)}},
        ReaderCase{"constantInCapitals",
                   "Pi",
                   E::modeCalculate,
                   1,
                   {{E::elementConstant, E::opEnd, 0, 3.141592653589793, 0}}},
        ReaderCase{"variableInCapitals", "X", E::modeIntegration, 1, {{E::elementX, E::opEnd, 0, 0.0, 0}}},
        ReaderCase{"yInCapitals", "Y1", E::modeSolveOde, 1, {{E::elementY, E::opEnd, 0, 0.0, 0}}},
        ReaderCase{"blankAfterFunctionName", "sin 30", E::modeCalculate, 1, {function(E::fnSin, 4), number(30)}},
        ReaderCase{"blankInsideNumber", "1 2+3", E::modeCalculate, 1, {number(12, E::opAdd, 1), number(3)}},
        ReaderCase{"argumentInsideToken",
                   "sin2^2",
                   E::modeCalculate,
                   1,
                   {function(E::fnSin, 4), number(2, E::opPower, 3), number(2)}},
        ReaderCase{"pointArgument", "sin.5", E::modeCalculate, 1, {function(E::fnSin, 4), number(0.5)}},
        ReaderCase{"operatorAfterNameDropped", "sin*3", E::modeCalculate, 1, {function(E::fnSin, 4), number(3)}},
        ReaderCase{"functionInsideParentheses",
                   "2*(sin(30))",
                   E::modeCalculate,
                   1,
                   {number(2, E::opMultiply, 2), function(E::fnSin, 8), number(30)}},
        ReaderCase{"negativeExponent", "1e-3", E::modeCalculate, 1, {number(0.001)}},
        ReaderCase{"plusInExponentDropped", "1e+3", E::modeCalculate, 1, {number(1000)}},
        ReaderCase{"blankBeforeExponentSign", "2e -3", E::modeCalculate, 1, {number(0.002)}},
        ReaderCase{"pointMantissaExponent", ".5e-3", E::modeCalculate, 1, {number(0.0005)}},
        ReaderCase{"pointMantissaPlusExponent", ".5e+3", E::modeCalculate, 1, {number(500)}},
        ReaderCase{"tabBeforeSignEndsExponent",
                   "1e\t-3",
                   E::modeCalculate,
                   1,
                   {number(1, E::opSubtract, 1), number(3)}},
        ReaderCase{"speedOfLight", "c", E::modeCalculate, 1, {{E::elementConstant, E::opEnd, 0, 299792458.0, 0}}},
        ReaderCase{"lastOfThreeYs", "y3", E::modeSolveOde, 3, {{E::elementY, E::opEnd, 0, 0.0, 2}}},
        ReaderCase{"signIsMinusOneTimes", "-3", E::modeCalculate, 1, {number(-1, E::opMultiply, 6), number(3)}},
        ReaderCase{"signAfterFunctionName",
                   "sin-30",
                   E::modeCalculate,
                   1,
                   {function(E::fnSin, 4), number(-1, E::opMultiply, 6), number(30)}},
        ReaderCase{"signedUnitClosesBeforeNextOperator",
                   "-2^2",
                   E::modeCalculate,
                   1,
                   {number(-1, E::opMultiply, 6), number(2, E::opPower, 3), number(2)}},
        ReaderCase{"operandBeforeParenthesisEndsExpression",
                   "x(2)",
                   E::modeIntegration,
                   1,
                   {{E::elementX, E::opEnd, 0, 0.0, 0}}},
        ReaderCase{"longNumber", longNumber.c_str(), E::modeCalculate, 1, {number(std::stod(longNumber))}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    const char* text;
    int mode;
    std::uint32_t expressionCount;
    int result;
    std::uint32_t readPos;
};

class ReaderErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ReaderErrors, RejectsTheElementAtItsPlace)
{
    const ErrorCase& c = GetParam();
    CalcEngine engine;
    engine.variableMode = c.mode;
    engine.expressionCount = c.expressionCount;
    EXPECT_EQ(readElements(engine, c.text).back().element, c.result);
    EXPECT_EQ(engine.readPos, c.readPos);
}

const std::string longName(50, 'q');

// -10 stands for an element that cannot be read, -12 for a variable the mode does not allow. The
// count is judged before the mode: with one expression in calculate mode, y1 passes the count and
// gives -12, while y2 gives -10. The place differs as well: an unknown name leaves readPos right
// behind it, 3 for abc+1, but a variable that is not allowed leaves it one further, 2 for x+1.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReaderErrors,
    testing::Values(ErrorCase{"blankJoinsNameAndVariable", "sin x", E::modeIntegration, 1, -10, 5},
                    ErrorCase{"constantWithDigit", "c2", E::modeCalculate, 1, -10, 2},
                    ErrorCase{"digitBeforeConstant", "2pi", E::modeCalculate, 1, -10, 3},
                    ErrorCase{"constantBeforeDigit", "pi2", E::modeCalculate, 1, -10, 3},
                    ErrorCase{"xInCalculate", "x", E::modeCalculate, 1, -12, 2},
                    ErrorCase{"yInCalculate", "y1", E::modeCalculate, 1, -12, 3},
                    ErrorCase{"yBeyondCountInCalculate", "y2", E::modeCalculate, 1, -10, 2},
                    ErrorCase{"yInIntegration", "y1", E::modeIntegration, 1, -12, 3},
                    ErrorCase{"yInFindZero", "y1", E::modeFindZero, 1, -12, 3},
                    ErrorCase{"yInStatistic", "y1", E::modeStatistic, 1, -12, 3},
                    ErrorCase{"yBeyondCountInSolveOde", "y4", E::modeSolveOde, 3, -10, 2},
                    ErrorCase{"yZero", "y0", E::modeSolveOde, 3, -10, 2},
                    ErrorCase{"yWithLeadingZero", "y01", E::modeSolveOde, 3, -10, 3},
                    ErrorCase{"yAlone", "y", E::modeSolveOde, 3, -10, 1},
                    ErrorCase{"functionWithoutArgument", "sin", E::modeCalculate, 1, -10, 3},
                    ErrorCase{"functionAtEnd", "2*sin", E::modeCalculate, 1, -10, 5},
                    ErrorCase{"operatorAtStart", "*2", E::modeCalculate, 1, -10, 0},
                    ErrorCase{"operatorAtEnd", "2+", E::modeCalculate, 1, -10, 2},
                    ErrorCase{"unknownName", "abc+1", E::modeCalculate, 1, -10, 3},
                    ErrorCase{"unknownNameBeforeParenthesis", "abc(1)", E::modeCalculate, 1, -10, 3},
                    ErrorCase{"variableNotAllowedBeforeOperator", "x+1", E::modeCalculate, 1, -12, 2},
                    ErrorCase{"longUnknownName", longName.c_str(), E::modeCalculate, 1, -10, 50}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    const char* text;
    bool accepted;
    double value;
};

class NumberSyntax : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberSyntax, AcceptsNumbersAndConvertsTheLongestPrefix)
{
    const NumberCase& c = GetParam();
    // None of the rows converts to this value, so it shows that a rejected text leaves the target
    // unchanged.
    double value = -123.0;
    EXPECT_EQ(CalcEngine::parseNumber(value, c.text), c.accepted);
    EXPECT_EQ(value, c.accepted ? c.value : -123.0);
}

constexpr double inf = std::numeric_limits<double>::infinity();

// Accepting and converting are separate: 1e- is accepted but gives 1, the longest part that forms
// a number, and a lone point gives 0. Range is no reason to reject: 0.0001e313 is 1e309, above the
// largest double, and becomes infinity; 100000e-340 is 1e-335, below the smallest subnormal, and
// becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberSyntax,
    testing::Values(NumberCase{"integer", "42", true, 42.0}, NumberCase{"leadingMinus", "-1", true, -1.0},
                    NumberCase{"leadingPlus", "+2.5", true, 2.5}, NumberCase{"trailingPoint", "5.", true, 5.0},
                    NumberCase{"exponentWithoutDigits", "1e", true, 1.0},
                    NumberCase{"exponentSignWithoutDigits", "1e-", true, 1.0}, NumberCase{"pointAlone", ".", true, 0.0},
                    NumberCase{"pointExponent", ".e5", true, 0.0},
                    NumberCase{"smallestNormal", "2.2250738585072014e-308", true, 2.2250738585072014e-308},
                    NumberCase{"overflowGivesInfinity", "1e999", true, inf},
                    NumberCase{"negativeOverflowGivesMinusInfinity", "-1e999", true, -inf},
                    NumberCase{"longMantissaOverflows", "0.0001e313", true, inf},
                    NumberCase{"underflowGivesZero", "1e-999", true, 0.0},
                    NumberCase{"longZerosUnderflow", "100000e-340", true, 0.0}, NumberCase{"empty", "", false, 0.0},
                    NumberCase{"pointInExponent", "1e5.5", false, 0.0},
                    NumberCase{"twoExponentMarks", "1ee5", false, 0.0}, NumberCase{"twoPoints", "1.2.3", false, 0.0},
                    NumberCase{"exponentWithoutMantissa", "e5", false, 0.0},
                    NumberCase{"signInside", "1-2", false, 0.0}, NumberCase{"twoSigns", "--1", false, 0.0},
                    NumberCase{"twoExponentSigns", "1e+-3", false, 0.0}, NumberCase{"letter", "1a", false, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// With result -1, readPos is the index of the character that does not fit, 2 for the second minus
// in 2--3; with result 1 it is the length of the text.
struct SyntaxCase {
    const char* name;
    const char* text;
    int result;
    std::uint32_t readPos;
};

class SyntaxTest : public testing::TestWithParam<SyntaxCase> {};

TEST_P(SyntaxTest, TestsTheCharacterClassesOfTheWholeText)
{
    CalcEngine engine;
    engine.expressionText = GetParam().text;
    EXPECT_EQ(engine.checkSyntax(), GetParam().result);
    EXPECT_EQ(engine.readPos, GetParam().readPos);
}

// Unbalanced parentheses and a leading operator pass this check; *2 gets 1 here and is turned down
// later by the reader with -10. Digits and letters are judged differently beside a parenthesis:
// 2(3) and (2)3 fail, x(3) and (2)x pass.
INSTANTIATE_TEST_SUITE_P(
    Texts, SyntaxTest,
    testing::Values(SyntaxCase{"signAfterSign", "2--3", -1, 2}, SyntaxCase{"signAfterSignAcrossBlank", "2- -3", -1, 3},
                    SyntaxCase{"operatorAfterOperator", "2*/3", -1, 2}, SyntaxCase{"operatorAfterOpen", "(*3)", -1, 1},
                    SyntaxCase{"closeAfterSign", "(2+)", -1, 3}, SyntaxCase{"openAfterClose", ")(", -1, 1},
                    SyntaxCase{"openAfterDigit", "2(3)", -1, 1}, SyntaxCase{"digitAfterClose", "(2)3", -1, 3},
                    SyntaxCase{"missingClose", "(2+3", 1, 4}, SyntaxCase{"missingOpen", "2+3)", 1, 4},
                    SyntaxCase{"operandBeforeParenthesis", "x(3)", 1, 4}, SyntaxCase{"signAfterOperator", "2*-3", 1, 4},
                    SyntaxCase{"operatorAtStart", "*2", 1, 2}, SyntaxCase{"letterAfterClose", "(2)x", 1, 4},
                    SyntaxCase{"empty", "", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
