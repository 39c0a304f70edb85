/*
 * Checks how the engine's integration refines its grid and what makes it stop. The helper
 * integrate compiles an integrand and returns the result with its error estimate; for exp, closed
 * formulas give the value of every level, so the result itself shows how many levels ran. Other
 * cases cover integrands that Simpson's rule handles exactly, the point limit with a tolerance of
 * 0, and an integrand that yields NaN.
 */
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using E = CalcEngine;

struct Integral {
    double result = -1.0;
    double error = -1.0;
};

Integral integrate(const char* integrand, double a, double b, double eps, std::uint32_t maxPoints)
{
    CalcEngine engine;
    EXPECT_EQ(compileSet(engine, E::modeIntegration, {integrand}), E::resultOk);
    Integral integral;
    EXPECT_EQ(engine.integrate(a, b, eps, maxPoints, &integral.result, &integral.error), 1);
    return integral;
}

// Simpson's rule for exp on [0, 1] with intervals of width h, in closed form:
// each pair of intervals from x gives (h/3) e^x (1 + 4q + q^2) with q = e^h.
double simpsonOfExp(double h)
{
    const double q = std::exp(h);
    // Summing e^x over the left ends of the pairs is a geometric series with the value (e -
    // 1)/(e^(2h) - 1); expm1 keeps the digits of the small denominator.
    return h / 3.0 * (std::exp(1.0) - 1.0) * (1.0 + 4.0 * q + q * q) / std::expm1(2.0 * h);
}

// The Richardson value after the given number of levels, the start grid having two intervals.
double richardsonOfExp(int levels)
{
    if (levels == 0)
        return simpsonOfExp(0.5);
    // Level 1 has h = 1/4 and each further level halves it. The weights 16 and -1 over 15 cancel
    // the h^4 term of Simpson's error; both inputs are plain Simpson values, not earlier
    // Richardson ones.
    const double h = std::ldexp(1.0, -(levels + 1));
    return (16.0 * simpsonOfExp(h) - simpsonOfExp(2.0 * h)) / 15.0;
}

struct LevelCase {
    const char* name;
    double eps;
    std::uint32_t maxPoints;
    int levels;
};

class IntegrationLevels : public testing::TestWithParam<LevelCase> {};

// Consecutive levels differ by far more than the tolerance, so the result tells how many ran.
TEST_P(IntegrationLevels, StopByAccuracyOrByThePointLimit)
{
    const LevelCase& c = GetParam();
    const Integral integral = integrate("exp(x)", 0.0, 1.0, c.eps, c.maxPoints);
    const double last = richardsonOfExp(c.levels);
    EXPECT_NEAR(integral.result, last, 1e-14);
    EXPECT_NEAR(integral.error, std::fabs(last - richardsonOfExp(c.levels - 1)), 1e-14);
}

// Level n needs 2^(n+1) + 1 points: 9 for level 2, 17 for level 3, 33 for level 4. A limit of 16
// therefore stops at level 2, and limits below 9 act as 9. The tolerance of 0 leaves the stop to
// the point limit.
INSTANTIATE_TEST_SUITE_P(
    ExpOnZeroToOne, IntegrationLevels,
    testing::Values(LevelCase{"accuracyReachedAfterTwoLevels", 1.0e-5, 500000, 2},
                    LevelCase{"accuracyReachedAfterThreeLevels", 1.0e-7, 500000, 3},
                    LevelCase{"zeroPointsAsNine", 0.0, 0, 2}, LevelCase{"onePointAsNine", 0.0, 1, 2},
                    LevelCase{"eightPointsAsNine", 0.0, 8, 2}, LevelCase{"ninePoints", 0.0, 9, 2},
                    LevelCase{"sixteenPoints", 0.0, 16, 2}, LevelCase{"seventeenPoints", 0.0, 17, 3},
                    LevelCase{"thirtyTwoPoints", 0.0, 32, 3}, LevelCase{"thirtyThreePoints", 0.0, 33, 4}),
    [](const auto& info) { return std::string(info.param.name); });

struct ResultCase {
    const char* name;
    const char* integrand;
    double a;
    double b;
    double result;
};

class IntegrationResults : public testing::TestWithParam<ResultCase> {};

TEST_P(IntegrationResults, StopAfterTheFirstLevelWhenSimpsonIsExact)
{
    const ResultCase& c = GetParam();
    const Integral integral = integrate(c.integrand, c.a, c.b, 1.0e-5, 500000);
    EXPECT_NEAR(integral.result, c.result, 1e-15);
    EXPECT_LE(integral.error, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Integrands, IntegrationResults,
                         testing::Values(ResultCase{"square", "x^2", 0.0, 1.0, 1.0 / 3.0},
                                         ResultCase{"squareBackwards", "x^2", 1.0, 0.0, -1.0 / 3.0},
                                         ResultCase{"equalLimits", "x^2", 2.0, 2.0, 0.0},
                                         ResultCase{"constant", "5", 2.0, 4.0, 10.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The seventeenth level needs 262145 points: with one point fewer the sixteenth is the last.
TEST(Integrate, CommandLimitRunsSeventeenLevels)
{
    // The slope of sqrt is unbounded at 0, which slows convergence, so even the sixteenth and
    // seventeenth levels still differ and can be told apart.
    const Integral command = integrate("sqrt(x)", 0.0, 1.0, 0.0, 500000);
    const Integral seventeen = integrate("sqrt(x)", 0.0, 1.0, 0.0, 262145);
    const Integral sixteen = integrate("sqrt(x)", 0.0, 1.0, 0.0, 262144);
    EXPECT_EQ(command.result, seventeen.result);
    EXPECT_EQ(command.error, seventeen.error);
    EXPECT_NE(seventeen.result, sixteen.result);
    EXPECT_NEAR(command.result, 2.0 / 3.0, 1e-9);
}

// sqrt is NaN on the negative half, and one such value turns the whole sum into NaN; the helper
// still expects a return value of 1.
TEST(Integrate, ChangeThatIsNoNumberEndsTheRefinement)
{
    const Integral integral = integrate("sqrt(x)", -1.0, 1.0, 1.0e-5, 500000);
    EXPECT_TRUE(std::isnan(integral.result));
    EXPECT_TRUE(std::isnan(integral.error));
}

}  // namespace
