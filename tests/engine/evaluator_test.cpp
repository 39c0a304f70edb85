/*
 * Compiles short texts and compares the engine's value with a known one, from plain operators
 * through functions and signs to infinities and NaN. Each table row goes through evaluateOnce,
 * which sets the angle unit, compiles in integration mode so that x is allowed, and evaluates
 * once; expectValue then picks the comparison that suits the expected number. The later tests keep
 * one engine over several calls or evaluate a system of equations, where the order of reading and
 * writing matters.
 */
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using E = CalcEngine;

constexpr double pi = 3.141592653589793;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct ValueCase {
    const char* name;
    const char* text;
    // 1 for degrees and 0 for radians; it affects the arguments of cos, sin and tan and the
    // results of their inverses.
    int degrees;
    double x;
    double value;
};

double evaluateOnce(const ValueCase& c)
{
    CalcEngine engine;
    engine.setDegreeMode(c.degrees);
    // A fatal assertion returns without a value and so cannot stand in a function that returns a
    // double; after a failed compile the evaluation below still runs.
    EXPECT_EQ(compileSet(engine, E::modeIntegration, {c.text}), E::resultOk) << c.text;
    return engine.evaluate(c.x);
}

// Equal up to the last digits: the trigonometric results and fac are not exact.
void expectValue(double actual, double expected)
{
    // NaN equals nothing, itself included, so it needs a test of its own before the others.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else if (std::isinf(expected)) {
        // The difference of two equal infinities is NaN, so a tolerance is no use here; equality
        // also checks the sign.
        EXPECT_EQ(actual, expected);
    } else {
        // The tolerance is relative above 1 and absolute below: 4e-15 for an expected 0.5, but
        // about 6e-7 for 149896229.
        EXPECT_NEAR(actual, expected, 4e-15 * std::fmax(1.0, std::fabs(expected)));
    }
}

class Evaluation : public testing::TestWithParam<ValueCase> {};

TEST_P(Evaluation, GivesTheValue) { expectValue(evaluateOnce(GetParam()), GetParam().value); }

// Powers group from the left, so 2^3^2 is 8^2 = 64. Blanks vanish even inside a number, which
// makes 1 2+3 equal to 15. A group left open closes at the end of the text, a surplus closing
// parenthesis has no effect, and a group straight after an operand is ignored, so pi(2) is pi.
INSTANTIATE_TEST_SUITE_P(
    Operators, Evaluation,
    testing::Values(ValueCase{"sum", "2+3", 1, 0, 5}, ValueCase{"difference", "2-3", 1, 0, -1},
                    ValueCase{"product", "2*3", 1, 0, 6}, ValueCase{"quotient", "3/4", 1, 0, 0.75},
                    ValueCase{"power", "2^10", 1, 0, 1024}, ValueCase{"negativeBaseIntegerPower", "(-2)^3", 1, 0, -8},
                    ValueCase{"productBeforeSum", "2+3*4", 1, 0, 14}, ValueCase{"powersFromTheLeft", "2^3^2", 1, 0, 64},
                    ValueCase{"groupFirst", "(2+3)*4", 1, 0, 20}, ValueCase{"quotientsFromTheLeft", "8/2/2", 1, 0, 2},
                    ValueCase{"differencesFromTheLeft", "3-2-1", 1, 0, 0},
                    ValueCase{"blanksIgnored", "1 2+3", 1, 0, 15}, ValueCase{"missingClose", "(2+3", 1, 0, 5},
                    ValueCase{"missingCloseAfterProduct", "2*(3+4", 1, 0, 14},
                    ValueCase{"missingOpen", "2+3)", 1, 0, 5}, ValueCase{"operandBeforeParenthesis", "pi(2)", 1, 0, pi},
                    ValueCase{"nestedGroups", "((1+2)*(3+4))^2", 1, 0, 441}),
    [](const auto& info) { return std::string(info.param.name); });

// A function takes only the operand or group after it, so sin2^2 is the square of sin 2. An
// operator between the name and its argument is dropped, as in sin*3. The row with constants
// divides c by pi/2 and multiplies by pi/4, which leaves c/2.
INSTANTIATE_TEST_SUITE_P(
    Functions, Evaluation,
    testing::Values(
        ValueCase{"log", "log(100)", 1, 0, 2}, ValueCase{"ln", "ln(1)", 1, 0, 0},
        ValueCase{"exp", "exp(1)", 1, 0, 2.718281828459045}, ValueCase{"sqrt", "sqrt(16)", 1, 0, 4},
        ValueCase{"sqr", "sqr(3)", 1, 0, 9}, ValueCase{"facOfInteger", "fac(5)", 1, 0, 120},
        ValueCase{"facOfHalf", "fac(0.5)", 1, 0, 0.886226925452758},
        ValueCase{"facBelowMinusOneKeepsSign", "fac(-1.5)", 1, 0, -3.5449077018110318},
        ValueCase{"erf", "erf(0.5)", 1, 0, 0.5204998778130465}, ValueCase{"cosDegrees", "cos(60)", 1, 0, 0.5},
        ValueCase{"cosRadians", "cos(pi)", 0, 0, -1}, ValueCase{"sinDegrees", "sin(30)", 1, 0, 0.5},
        ValueCase{"sinRadians", "sin(pidiv2)", 0, 0, 1}, ValueCase{"tanDegrees", "tan(45)", 1, 0, 1},
        ValueCase{"tanRadians", "tan(pidiv4)", 0, 0, 1}, ValueCase{"arccosDegrees", "arccos(0)", 1, 0, 90},
        ValueCase{"arccosRadians", "arccos(0)", 0, 0, pi / 2}, ValueCase{"arcsinDegrees", "arcsin(0.5)", 1, 0, 30},
        ValueCase{"arcsinRadians", "arcsin(1)", 0, 0, pi / 2}, ValueCase{"arctanDegrees", "arctan(1)", 1, 0, 45},
        ValueCase{"arctanRadians", "arctan(1)", 0, 0, pi / 4}, ValueCase{"functionBeforeProduct", "2*sin(30)", 1, 0, 1},
        ValueCase{"functionBeforePower", "sin2^2", 0, 0, std::sin(2.0) * std::sin(2.0)},
        ValueCase{"argumentAfterBlank", "sin 30", 1, 0, 0.5}, ValueCase{"pointArgument", "sin.5", 0, 0, std::sin(0.5)},
        ValueCase{"operatorAfterNameDropped", "sin*3", 0, 0, std::sin(3.0)},
        ValueCase{"functionOfFunction", "sqrt(sqr(3)+16)", 1, 0, 5},
        ValueCase{"constants", "c/pidiv2*pidiv4", 1, 0, 299792458.0 / 2}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Variable, Evaluation,
                         testing::Values(ValueCase{"square", "x^2", 1, 3, 9}, ValueCase{"xItself", "x", 1, 0.1, 0.1},
                                         ValueCase{"withoutX", "2+3", 1, -7.5, 5},
                                         ValueCase{"xTwice", "x*x-x", 1, 4, 12},
                                         ValueCase{"operandBeforeParenthesis", "x(2)", 1, 6, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// A sign applies to the operand, group or call that follows it.
INSTANTIATE_TEST_SUITE_P(
    SignRule, Evaluation,
    testing::Values(ValueCase{"signedBaseOfPower", "-2^2", 1, 0, 4}, ValueCase{"groupedSignedBase", "(-2)^2", 1, 0, 4},
                    ValueCase{"signedExponent", "2^-2", 1, 0, 0.25}, ValueCase{"signedDivisor", "2/-4", 1, 0, -0.5},
                    ValueCase{"signedBaseAfterProduct", "2*-3^2", 1, 0, 18},
                    ValueCase{"signedGroup", "-(2+3)", 1, 0, -5}, ValueCase{"signInsideGroup", "2*(-3+1)", 1, 0, -4},
                    ValueCase{"signedSqrt", "-sqrt(4)", 1, 0, -2}, ValueCase{"signedCos", "-cos(60)", 1, 0, -0.5},
                    ValueCase{"signedArgument", "sin-30", 1, 0, -0.5}, ValueCase{"signedXSquared", "-x^2", 1, 3, 9},
                    ValueCase{"signedCallAsExponent", "2^-sqrt(4)", 1, 0, 0.25},
                    ValueCase{"signedCallOfSignedArgument", "-sin-30", 1, 0, 0.5},
                    ValueCase{"signedGroupOfSigned", "-(-2)^2", 1, 0, 4},
                    ValueCase{"signedCallSquared", "-sqrt(4)^2", 1, 0, 4},
                    ValueCase{"signAfterOperatorInGroup", "-(2*-3+1)", 1, 0, 5},
                    ValueCase{"plusSignSkipped", "+2*+3", 1, 0, 6}, ValueCase{"leadingSignThenSum", "-2+3", 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Domain errors and overflow come back as values, while compiling still succeeds. The sign binds
// first, so -1/0 is (-1)/0 and gives minus infinity. fac(n) is the gamma function at n + 1:
// fac(-1) meets its pole at 0 and gives infinity, fac(-2) its pole at -1 and gives NaN. 1e999 is
// already infinite as a number and stays so after subtracting 1.
INSTANTIATE_TEST_SUITE_P(
    IeeeValues, Evaluation,
    testing::Values(
        ValueCase{"divisionByZero", "1/0", 1, 0, inf}, ValueCase{"negativeDivisionByZero", "-1/0", 1, 0, -inf},
        ValueCase{"zeroByZero", "0/0", 1, 0, nan}, ValueCase{"lnOfZero", "ln(0)", 1, 0, -inf},
        ValueCase{"logOfNegative", "log(-1)", 1, 0, nan}, ValueCase{"sqrtOfNegative", "sqrt(-1)", 1, 0, nan},
        ValueCase{"negativeBaseFractionalPower", "(-8)^(1/3)", 1, 0, nan}, ValueCase{"zeroToZero", "0^0", 1, 0, 1},
        ValueCase{"zeroToNegative", "0^-1", 1, 0, inf}, ValueCase{"arccosOutsideDomain", "arccos(2)", 1, 0, nan},
        ValueCase{"facAtPole", "fac(-1)", 1, 0, inf}, ValueCase{"facAtNegativeInteger", "fac(-2)", 1, 0, nan},
        ValueCase{"overflowingResult", "exp(1000)", 1, 0, inf}, ValueCase{"overflowingNumber", "1e999-1", 1, 0, inf}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Evaluate, EachCallStartsFromTheCompiledValues)
{
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeIntegration, {"x^2+1"}), E::resultOk);
    EXPECT_EQ(engine.evaluate(3.0), 10.0);
    EXPECT_EQ(engine.evaluate(4.0), 17.0);
    // Repeating x = 3 after x = 4 gives 10 again only if the calls between left nothing behind in
    // the compiled numbers.
    EXPECT_EQ(engine.evaluate(3.0), 10.0);
}

TEST(Evaluate, AngleUnitChangesAtTheNextEvaluation)
{
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeCalculate, {"sin(30)+arctan(1)"}), E::resultOk);
    expectValue(engine.evaluate(0.0), 45.5);
    // No new compile follows: the same tables give 0.5 + 45 in degrees and sin(30) + pi/4 in
    // radians.
    engine.setDegreeMode(0);
    expectValue(engine.evaluate(0.0), std::sin(30.0) + pi / 4);
}

TEST(EvaluateSystem, GivesEveryRightHandSide)
{
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeSolveOde, {"y2", "-y1", "x*y3"}), E::resultOk);
    const double y[3] = {1.0, 0.0, 2.0};
    double dy[3] = {};
    EXPECT_EQ(engine.evaluateSystem(5.0, y, dy), 1.0);
    EXPECT_EQ(dy[0], 0.0);
    EXPECT_EQ(dy[1], -1.0);
    EXPECT_EQ(dy[2], 10.0);
}

TEST(EvaluateSystem, ReadsEveryYBeforeWritingAnyDerivative)
{
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeSolveOde, {"y2", "-y1"}), E::resultOk);
    double y[2] = {3.0, 4.0};
    // Input and output are the same array. The second equation has to see the old y1 = 3 and give
    // -3; had the first derivative been stored at once, it would read 4 and give -4.
    engine.evaluateSystem(0.0, y, y);
    EXPECT_EQ(y[0], 4.0);
    EXPECT_EQ(y[1], -3.0);
}

TEST(EvaluateSystem, WithoutEquationsWritesNothing)
{
    CalcEngine engine;
    // The fields are set by hand, as no text is compiled; the 7 in dy must survive the call.
    engine.variableMode = E::modeSolveOde;
    engine.expressionCount = 0;
    double dy[1] = {7.0};
    EXPECT_EQ(engine.evaluateSystem(0.0, dy, dy), 1.0);
    EXPECT_EQ(dy[0], 7.0);
}

}  // namespace
