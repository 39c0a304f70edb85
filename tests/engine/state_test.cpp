/*
 * Checks the state an engine holds between calls: its defaults, its two options, and what
 * compiling and releasing leave behind. A set of expressions is compiled by setting variableMode
 * and expressionCount first and then calling compile() once for each text; compileSet() does this
 * in one call, while tests that stop part-way do it by hand. Every command exit is followed by
 * releaseExpressions() and releaseTables(), after which engineLeftovers() must report nothing. All
 * of this state belongs to one engine object, which the last test shows with two engines in use at
 * once.
 */
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"
#include "tests/support/engine_leftovers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EngineState, StartsInDegreeModeWithTheOptionOffAndNoTables)
{
    const CalcEngine engine;
    // The factors are 180/pi and pi/180, compared exactly because they are stored constants and
    // not results of a calculation.
    EXPECT_EQ(engine.toUserAngle, 57.29577951308232);
    EXPECT_EQ(engine.toRadians, 0.017453292519943295);
    EXPECT_EQ(engine.degreeMode, 1);
    EXPECT_EQ(engine.minimizeWhileCalculating, 0);
    EXPECT_EQ(engine.parenLevel, 0);
    EXPECT_EQ(engine.readPos, 0u);
    EXPECT_EQ(engine.currentExpression, 0u);
    EXPECT_EQ(engine.expressionCount, 0u);
    EXPECT_EQ(engine.tablesNeedAllocation, 1);
    EXPECT_EQ(engineLeftovers(engine), "");
}

struct AngleCase {
    const char* name;
    int argument;
    double toUserAngle;
    double toRadians;
    int degreeMode;
};

class DegreeMode : public testing::TestWithParam<AngleCase> {};

TEST_P(DegreeMode, SetsBothFactorsAndTheFlag)
{
    CalcEngine engine;
    // A new engine is already in degree mode, so without this call the degree rows would pass even
    // if the next call did nothing.
    engine.setDegreeMode(0);
    engine.setDegreeMode(GetParam().argument);
    EXPECT_EQ(engine.toUserAngle, GetParam().toUserAngle);
    EXPECT_EQ(engine.toRadians, GetParam().toRadians);
    EXPECT_EQ(engine.degreeMode, GetParam().degreeMode);
}

INSTANTIATE_TEST_SUITE_P(Arguments, DegreeMode,
                         testing::Values(AngleCase{"zeroGivesRadians", 0, 1.0, 1.0, 0},
                                         AngleCase{"oneGivesDegrees", 1, 57.29577951308232, 0.017453292519943295, 1},
                                         AngleCase{"fiveGivesDegrees", 5, 57.29577951308232, 0.017453292519943295, 1},
                                         AngleCase{"minusOneGivesDegrees", -1, 57.29577951308232, 0.017453292519943295,
                                                   1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EngineState, MinimizeOptionStoresZeroOrOne)
{
    CalcEngine engine;
    // Any argument other than 0 counts as on and is stored as 1: 7 and -3 both give 1. The 0 comes
    // after the 7, so it has to clear an option that is on.
    for (const auto& [argument, stored] : std::vector<std::pair<int, int>>{{7, 1}, {0, 0}, {1, 1}, {-3, 1}}) {
        engine.setMinimizeWhileCalculating(argument);
        EXPECT_EQ(engine.minimizeWhileCalculating, stored) << "argument " << argument;
    }
}

// Releasing must be allowed on an engine that has never compiled anything, since an exit may come
// before the first compile.
TEST(EngineState, ReleasingAnEmptyEngineLeavesItEmpty)
{
    CalcEngine engine;
    engine.releaseExpressions();
    engine.releaseTables();
    EXPECT_EQ(engineLeftovers(engine), "");
    EXPECT_EQ(engine.expressionCount, 0u);
}

// One command's use of the engine up to its exit, then the release every exit ends with.
struct ExitCase {
    const char* name;
    int mode;
    // The size announced before the first compile. It may exceed the number of texts, which is how
    // a row describes a set left unfinished.
    std::uint32_t expressionCount;
    std::vector<const char*> texts;  // compiled in order until one fails
    int lastResult;
    // Looked at before the release: a failed compile has already dropped the tables, those of
    // earlier expressions in the set included, while a successful one keeps them for evaluation.
    bool tablesRemain;
    // Of the rows below, only the one that stops in mid-set has 0 here; a finished set and a
    // failed one both leave 1, ready for the next command.
    std::int32_t tablesNeedAllocation;
    // Counts the expressions compiled so far and returns to 0 on failure: 2 after "y2" and "-y1",
    // but 0 when the second text is "y1+".
    std::uint32_t currentExpression;
    // Left as the parse ended and not reset on the way out: "(y2+abc" fails with 4, and "x(2)"
    // compiles and still leaves 8.
    std::int32_t parenLevel;
};

class CommandExit : public testing::TestWithParam<ExitCase> {};

TEST_P(CommandExit, LeavesTheStateOfItsKindAndReleasesToEmpty)
{
    const ExitCase& c = GetParam();
    CalcEngine engine;
    engine.variableMode = c.mode;
    engine.expressionCount = c.expressionCount;
    int result = CalcEngine::resultOk;
    for (const char* text : c.texts) {
        result = engine.compile(text);
        if (result != CalcEngine::resultOk)
            break;
    }
    EXPECT_EQ(result, c.lastResult);
    EXPECT_EQ(!tableLeftovers(engine).empty(), c.tablesRemain);
    EXPECT_EQ(engine.tablesNeedAllocation, c.tablesNeedAllocation);
    EXPECT_EQ(engine.currentExpression, c.currentExpression);
    // Neither success nor failure touches the announced count; only the release below sets it to
    // 0.
    EXPECT_EQ(engine.expressionCount, c.expressionCount);
    EXPECT_EQ(engine.parenLevel, c.parenLevel);

    // The same two calls serve all rows, so they have to cope both with full tables and with those
    // a failed compile has already dropped.
    engine.releaseExpressions();
    engine.releaseTables();
    EXPECT_EQ(engineLeftovers(engine), "");
    EXPECT_EQ(engine.expressionCount, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Exits, CommandExit,
    testing::Values(
        ExitCase{"singleExpressionReady", CalcEngine::modeCalculate, 1, {"2+3"}, 1, true, 1, 1, 0},
        ExitCase{"odeSetOfTwoReady", CalcEngine::modeSolveOde, 2, {"y2", "-y1"}, 1, true, 1, 2, 0},
        ExitCase{"setAbandonedAfterFirstCompile", CalcEngine::modeSolveOde, 3, {"y1"}, 1, true, 0, 1, 0},
        ExitCase{"secondOfThreeFails", CalcEngine::modeSolveOde, 3, {"y1", "(y2+abc"}, -10, false, 1, 0, 4},
        ExitCase{"secondOfTwoFails", CalcEngine::modeSolveOde, 2, {"y2", "y1+"}, -10, false, 1, 0, 0},
        ExitCase{"firstFailsOnSyntax", CalcEngine::modeCalculate, 1, {"2--3"}, -2, false, 1, 0, 0},
        ExitCase{"openParenthesisStaysCounted", CalcEngine::modeIntegration, 1, {"x(2)"}, 1, true, 1, 1, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineState, NextCommandAfterAnAbandonedSetAllocatesForItsOwnCount)
{
    CalcEngine engine;
    engine.variableMode = CalcEngine::modeSolveOde;
    engine.expressionCount = 3;
    ASSERT_EQ(engine.compile("y1"), CalcEngine::resultOk);
    // The first compile of three has cleared tablesNeedAllocation. The release has to undo that,
    // or the next set would not get tables of its own.
    engine.releaseExpressions();
    engine.releaseTables();

    EXPECT_EQ(compileSet(engine, CalcEngine::modeSolveOde, {"y2", "-y1"}), CalcEngine::resultOk);
    // One entry for each expression of the new set; 3 would mean that the abandoned set still
    // decides the size.
    EXPECT_EQ(engine.opCount.size(), 2u);
    EXPECT_EQ(engine.currentExpression, 2u);
}

// A set in progress on one engine survives a whole command on another.
TEST(EngineState, EnginesKeepTheirSetsApart)
{
    CalcEngine ode;
    ode.variableMode = CalcEngine::modeSolveOde;
    ode.expressionCount = 2;
    ASSERT_EQ(ode.compile("y2"), CalcEngine::resultOk);

    CalcEngine calculator;
    ASSERT_EQ(compileSet(calculator, CalcEngine::modeCalculate, {"2+3"}), CalcEngine::resultOk);
    EXPECT_EQ(calculator.evaluate(0.0), 5.0);

    // Continues the set begun before the other engine ran. With y1 = 3 and y2 = 4 the equations y2
    // and -y1 must give 4 and -3.
    ASSERT_EQ(ode.compile("-y1"), CalcEngine::resultOk);
    const double y[2] = {3.0, 4.0};
    double dy[2] = {};
    ode.evaluateSystem(0.0, y, dy);
    EXPECT_EQ(dy[0], 4.0);
    EXPECT_EQ(dy[1], -3.0);
}

}  // namespace
