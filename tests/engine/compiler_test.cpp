/*
 * Checks what compiling a text leaves in the engine: operand numbers, operators in the order of
 * application with the slots they use, the places of x and y, and on failure the result code and
 * the reading position. The parameterized suites give one text per row to a fresh engine and
 * compare its fields directly, while single tests cover the state after a failure, the caller's
 * text and the variable slots. The priority search runs on tables filled by hand, without
 * compiling.
 */
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"
#include "tests/support/engine_leftovers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using E = CalcEngine;

// Operands are numbered from 0 in reading order, and an operator's value overwrites its left slot,
// where later operators find it. In 2+3*4 the slots hold 2, 3 and 4: the product reads slots 1 and
// 2 and leaves 12 in slot 1, then the sum reads slots 0 and 1 and leaves 14 in slot 0.
struct TableCase {
    const char* name;
    const char* text;
    std::vector<std::int32_t> kinds;  // in the order of application
    std::vector<std::int32_t> left;   // after linking
    // A function has one operand, so it carries the same slot on both sides: sin in 2*sin(30) has
    // 1 and 1.
    std::vector<std::int32_t> right;
    // A leading minus adds a slot of its own: -2^2 holds -1, 2, 2 and multiplies before the power,
    // which gives (-2)^2 = 4.
    std::vector<double> numbers;  // the operand slots
};

class CompiledTables : public testing::TestWithParam<TableCase> {};

TEST_P(CompiledTables, HoldTheOperatorsSortedAndLinked)
{
    const TableCase& c = GetParam();
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeCalculate, {c.text}), E::resultOk);
    EXPECT_EQ(engine.opKind[0], c.kinds);
    EXPECT_EQ(engine.opLeft[0], c.left);
    EXPECT_EQ(engine.opRight[0], c.right);
    EXPECT_EQ(engine.operandValue[0], c.numbers);
    EXPECT_EQ(engine.opCount[0], c.kinds.size());
    EXPECT_EQ(engine.operandCount[0], c.numbers.size());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CompiledTables,
    testing::Values(
        TableCase{"productBeforeSum", "2+3*4", {E::opMultiply, E::opAdd}, {1, 0}, {2, 1}, {2, 3, 4}},
        TableCase{"powersFromTheLeft", "2^3^2", {E::opPower, E::opPower}, {0, 0}, {1, 2}, {2, 3, 2}},
        TableCase{"groupFirst", "(2+3)*4", {E::opAdd, E::opMultiply}, {0, 0}, {1, 2}, {2, 3, 4}},
        TableCase{"functionBeforeProduct", "2*sin(30)", {E::fnSin, E::opMultiply}, {1, 0}, {1, 1}, {2, 30}},
        TableCase{"functionBeforePower", "sin2^2", {E::fnSin, E::opPower}, {0, 0}, {0, 1}, {2, 2}},
        TableCase{"equalPrioritiesInTextOrder", "8/2/2", {E::opDivide, E::opDivide}, {0, 0}, {1, 2}, {8, 2, 2}},
        TableCase{"signBeforePower", "-2^2", {E::opMultiply, E::opPower}, {0, 0}, {1, 2}, {-1, 2, 2}},
        TableCase{"oneNumber", "5", {}, {}, {}, {5}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ResultCase {
    const char* name;
    const char* text;
    int mode;
    int result;
    // Counted from 0 and compared for failures only, so the 0 in the successful rows has no
    // meaning. In 2--3 it is 2, the second sign; in 2*abc+1 it is 5, the operator that ends the
    // unknown operand.
    std::uint32_t readPos;
};

class CompileResults : public testing::TestWithParam<ResultCase> {};

TEST_P(CompileResults, GiveTheCodeAndTheErrorPlace)
{
    const ResultCase& c = GetParam();
    CalcEngine engine;
    EXPECT_EQ(compileSet(engine, c.mode, {c.text}), c.result);
    if (c.result != E::resultOk) {
        EXPECT_EQ(engine.readPos, c.readPos);
        // No release call comes before these checks: a failed compile has to clear its tables
        // itself.
        EXPECT_EQ(tableLeftovers(engine), "");
        EXPECT_EQ(engine.currentExpression, 0u);
        EXPECT_EQ(engine.tablesNeedAllocation, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CompileResults,
                         testing::Values(ResultCase{"expression", "2*(3+4)", E::modeCalculate, 1, 0},
                                         ResultCase{"missingClose", "(2+3", E::modeCalculate, 1, 0},
                                         ResultCase{"operandBeforeParenthesis", "pi(2)", E::modeCalculate, 1, 0},
                                         ResultCase{"xInIntegration", "x^2", E::modeIntegration, 1, 0},
                                         ResultCase{"signAfterSign", "2--3", E::modeCalculate, -2, 2},
                                         ResultCase{"operatorAfterOperatorIsAnEmptyOperand", "2*/3", E::modeCalculate,
                                                    -10, 2},
                                         ResultCase{"openAfterClose", "(1))(2", E::modeCalculate, -2, 4},
                                         ResultCase{"openAfterDigit", "2(3)", E::modeCalculate, -2, 1},
                                         ResultCase{"digitAfterClose", "(2)3", E::modeCalculate, -2, 3},
                                         ResultCase{"elementErrorBeforeSyntaxError", "x+/2", E::modeCalculate, -12, 2},
                                         ResultCase{"unknownBeforeSyntaxError", "abc+/2", E::modeCalculate, -10, 3},
                                         ResultCase{"unknownOperand", "2*abc+1", E::modeCalculate, -10, 5},
                                         ResultCase{"unknownOperandWithBlanks", "2*ab c +1", E::modeCalculate, -10, 7},
                                         ResultCase{"variableNotAllowed", "2*x", E::modeCalculate, -12, 4},
                                         ResultCase{"yNotAllowed", "y1*2", E::modeFindZero, -12, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Compile, FailureKeepsTheParenthesisLevelReachedUntilRelease)
{
    CalcEngine engine;
    EXPECT_EQ(compileSet(engine, E::modeCalculate, {"(2+abc"}), E::errorUnknownExpression);
    EXPECT_EQ(engine.readPos, 6u);
    // One open parenthesis raises the level to 4, and the failure keeps both this level and the
    // expression count; the two release calls then have to clear them.
    EXPECT_EQ(engine.parenLevel, 4);
    EXPECT_EQ(engine.expressionCount, 1u);
    engine.releaseExpressions();
    engine.releaseTables();
    EXPECT_EQ(engineLeftovers(engine), "");
}

TEST(Compile, LeavesTheTextUnchanged)
{
    CalcEngine engine;
    // The capitals would reveal a change of case made in this buffer, yet both names must still be
    // recognised.
    char text[] = "SIN(30)+Pi";
    ASSERT_EQ(compileSet(engine, E::modeCalculate, {text}), E::resultOk);
    EXPECT_STREQ(text, "SIN(30)+Pi");
}

TEST(Compile, RecordsTheSlotsOfXAndYInReadingOrder)
{
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeSolveOde, {"x*y1+y1-x"}), E::resultOk);
    // The slots are x in 0, y1 in 1 and 2, and x in 3, so a repeated variable gets an entry for
    // each occurrence; yIndex counts from 0, hence 0 for y1.
    EXPECT_EQ(engine.xRef[0], (std::vector<std::int32_t>{0, 3}));
    ASSERT_EQ(engine.yRef[0].size(), 2u);
    EXPECT_EQ(engine.yRef[0][0].operandSlot, 1);
    EXPECT_EQ(engine.yRef[0][1].operandSlot, 2);
    EXPECT_EQ(engine.yRef[0][1].yIndex, 0);
    EXPECT_EQ(engine.xCount[0], 2u);
    EXPECT_EQ(engine.yCount[0], 2u);
}

struct HighestCase {
    const char* name;
    std::vector<std::int32_t> priorities;
    // Entries before this index are ignored: from 1 in 9, 1, 4, 4 the answer is 2, not 0. A start
    // past the end comes back unchanged, as 5 does for three entries.
    std::uint32_t start;
    std::uint32_t highest;
};

class HighestPriority : public testing::TestWithParam<HighestCase> {};

TEST_P(HighestPriority, FindsTheFirstOfTheGreatest)
{
    CalcEngine engine;
    engine.opCount = {static_cast<std::uint32_t>(GetParam().priorities.size())};
    engine.opPrio = {GetParam().priorities};
    EXPECT_EQ(engine.findHighestPriority(0, GetParam().start), GetParam().highest);
}

INSTANTIATE_TEST_SUITE_P(Tables, HighestPriority,
                         testing::Values(HighestCase{"greatestLater", {1, 3, 2}, 0, 1},
                                         HighestCase{"firstOfEqual", {2, 5, 5, 1}, 0, 1},
                                         HighestCase{"fromStart", {9, 1, 4, 4}, 1, 2},
                                         HighestCase{"startIsLast", {1, 2, 3}, 2, 2},
                                         HighestCase{"startBeyond", {1, 2, 3}, 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
