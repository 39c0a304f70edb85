/*
 * Runs the engine's ODE solver on small systems and checks the end values together with the number
 * of passes taken to reach them. The helper solve() compiles the equations into a new engine,
 * integrates, and returns the values with the pass count; both parameterised suites and the test
 * of rejected passes go through it. The two stop tests call the engine or the integrator directly,
 * because they have to hand over a stop token.
 */
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"
#include "engine/runge_kutta_fehlberg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stop_token>
#include <string>
#include <vector>

namespace {

using E = CalcEngine;

struct Solution {
    std::vector<double> y;
    std::uint32_t loops = 0;
};

Solution solve(const std::vector<const char*>& equations, double x0, double xEnd, std::vector<double> y, double h)
{
    CalcEngine engine;
    EXPECT_EQ(compileSet(engine, E::modeSolveOde, equations), E::resultOk);
    // The solver overwrites the start values with the end values, so it works on this copy and the
    // caller's vector stays as it was.
    Solution run{std::move(y)};
    EXPECT_EQ(engine.solveOdeSystem(x0, xEnd, run.y.data(), 1.0e-5, h, &run.loops), 1);
    return run;
}

struct OdeCase {
    const char* name;
    std::vector<const char*> equations;
    double x0;
    double xEnd;
    std::vector<double> start;
    // Compared exactly, so a change in how the step grows or is cut shows even when the end values
    // stay within tolerance.
    std::uint32_t loops;
    // What the integrator itself arrives at, not the exact solution: growth ends at 2.7182833
    // where e is 2.7182818, and the tolerance of 5e-8 tells the two apart.
    std::vector<double> end;
};

class OdeRuns : public testing::TestWithParam<OdeCase> {};

TEST_P(OdeRuns, CountPassesAndReachTheEnd)
{
    const OdeCase& c = GetParam();
    const Solution run = solve(c.equations, c.x0, c.xEnd, c.start, 1.0e-5);
    EXPECT_EQ(run.loops, c.loops);
    ASSERT_EQ(run.y.size(), c.end.size());
    for (std::size_t i = 0; i < c.end.size(); ++i) {
        // NaN compares unequal even to itself, so EXPECT_NEAR could never accept it.
        if (std::isnan(c.end[i])) {
            EXPECT_TRUE(std::isnan(run.y[i]));
        } else {
            EXPECT_NEAR(run.y[i], c.end[i], 5e-8) << "y" << i + 1;
        }
    }
}

// With no equations nothing holds the step back: after 16 passes the steps from 1.0e-5 add up to
// 0.65535, and the 17th is cut to 0.34465.
INSTANTIATE_TEST_SUITE_P(
    Systems, OdeRuns,
    testing::Values(
        // The step doubles 14 times to 0.16384, stays for five passes, and the last is cut to end at 1.
        OdeCase{"harmonicOscillator", {"y2", "-y1"}, 0.0, 1.0, {1.0, 0.0}, 20, {0.5403018, -0.8414716}},
        OdeCase{"growth", {"y1"}, 0.0, 1.0, {1.0}, 20, {2.7182833}},
        OdeCase{"growthBackwards", {"y1"}, 1.0, 0.0, {1.0}, 21, {0.3678775}},
        OdeCase{"noEquationsDoubleEveryStep", {}, 0.0, 1.0, {}, 17, {}},
        OdeCase{"componentThatIsNoNumberDoesNotJudge", {"y1", "sqrt(-1)"}, 0.0, 1.0, {1.0, 0.0}, 20, {2.7182833, NAN}},
        OdeCase{"startEqualToEndRunsToThePassLimit", {"y1"}, 2.0, 2.0, {1.0}, 5000000, {1.0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FirstStepCase {
    const char* name;
    double h;
    double sameAsH;
};

class OdeFirstStep : public testing::TestWithParam<FirstStepCase> {};

// A five-hundred-thousandth of the interval at least, the whole interval at most, towards the end.
TEST_P(OdeFirstStep, IsBroughtIntoRangeTowardsTheEnd)
{
    const Solution run = solve({"y1"}, 0.0, 1.0, {1.0}, GetParam().h);
    // Once the first step is in range both runs do the same arithmetic, hence the exact
    // comparisons: 5.0 must act as 1.0, and 0.0, -1.0 and 1.0e-9 as 0.000002.
    const Solution reference = solve({"y1"}, 0.0, 1.0, {1.0}, GetParam().sameAsH);
    EXPECT_EQ(run.loops, reference.loops);
    EXPECT_EQ(run.y, reference.y);
}

INSTANTIATE_TEST_SUITE_P(Steps, OdeFirstStep,
                         testing::Values(FirstStepCase{"zero", 0.0, 1.0 / 500000.0},
                                         FirstStepCase{"pointingAway", -1.0, 1.0 / 500000.0},
                                         FirstStepCase{"belowTheSmallest", 1.0e-9, 1.0 / 500000.0},
                                         FirstStepCase{"largerThanTheInterval", 5.0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolveOde, RejectedPassesCountAndHalveTheStep)
{
    // The first step spans the whole interval. Accepting it would end the run with a count of 1,
    // so a larger count shows that a refused pass was counted.
    const Solution whole = solve({"y1"}, 0.0, 1.0, {1.0}, 1.0);
    EXPECT_GT(whole.loops, 1u);
    EXPECT_NEAR(whole.y[0], std::exp(1.0), 1e-4);
}

TEST(SolveOde, StopRequestedBeforehandMakesNoPass)
{
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeSolveOde, {"y1"}), E::resultOk);
    std::stop_source stop;
    stop.request_stop();
    double y = 1.0;
    // Starts at a value the run cannot give, so that 0 afterwards shows the solver writes the
    // count even without a pass.
    std::uint32_t loops = 99;
    engine.solveOdeSystem(0.0, 1.0, &y, 1.0e-5, 1.0e-5, &loops, stop.get_token());
    EXPECT_EQ(loops, 0u);
    EXPECT_EQ(y, 1.0);
}

// y1' = y1 from 0 to 1 takes 20 passes (see the table above). A stop asked for
// from the first evaluation of the fourth pass lets that pass end, and no other begins.
TEST(SolveOde, StopRequestedDuringThePassEndsTheRunAfterIt)
{
    constexpr int evaluationsPerPass = 6;
    std::stop_source stop;
    int evaluations = 0;
    const auto growth = [&](double, const double* y, double* dy) {
        // Evaluation 3 * 6 + 1 = 19 opens the fourth pass. Evaluations 20 to 24 must still follow
        // before the run ends.
        if (++evaluations == 3 * evaluationsPerPass + 1)
            stop.request_stop();
        dy[0] = y[0];
    };
    double y = 1.0;
    const std::uint32_t loops = integrateRungeKuttaFehlberg(growth, 1, 0.0, 1.0, &y, 1.0e-5, 1.0e-5, stop.get_token());
    EXPECT_EQ(loops, 4u);
    EXPECT_EQ(evaluations, 4 * evaluationsPerPass);
    EXPECT_GT(y, 1.0);
    EXPECT_LT(y, std::exp(1.0));
}

}  // namespace
