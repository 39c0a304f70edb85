/*
 * Checks the engine's search for a zero between two start values: the success flag, the point it
 * ends at and the function value there. findZero() here compiles the function into a new engine
 * and gathers the three results in a Search. The table covers the ways a search can go, and two
 * further tests cover swapped start values and an accuracy of zero.
 */
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using E = CalcEngine;

struct Search {
    // The preset values are no valid outcome. A search that fails returns 0 and leaves -99 in both
    // outputs, which the failing rows expect with tolerance 0.
    int result = -1;
    double zero = -99.0;
    double fAtZero = -99.0;
};

Search findZero(const char* function, double x1, double x2, double eps)
{
    CalcEngine engine;
    EXPECT_EQ(compileSet(engine, E::modeFindZero, {function}), E::resultOk);
    Search search;
    search.result = engine.findZero(x1, x2, eps, &search.zero, &search.fAtZero);
    return search;
}

struct ZeroCase {
    const char* name;
    const char* function;
    double x1;
    double x2;
    int result;
    double zero;
    double fAtZero;
    // Applies to the point and to the function value alike; 0.0 demands exact equality. For x^2-2
    // the end point lies about 3.2e-10 above the root of 2, so 5e-11 also rejects a search that
    // goes one step further.
    double tolerance;
};

class ZeroFinding : public testing::TestWithParam<ZeroCase> {};

// Each secant step uses the latest two points. For x^2-2 the starts 0 and 2 have the values -2 and
// 2, which gives 1; then 2 and 1 give 1.3333, and 1 and 1.3333 give 1.4286.
TEST_P(ZeroFinding, EndsAtTheLastPoint)
{
    const ZeroCase& c = GetParam();
    const Search search = findZero(c.function, c.x1, c.x2, 1.0e-5);
    EXPECT_EQ(search.result, c.result);
    EXPECT_NEAR(search.zero, c.zero, c.tolerance);
    EXPECT_NEAR(search.fAtZero, c.fAtZero, c.tolerance);
}

// The tolerances tell the last point from the one before and the one after it.
INSTANTIATE_TEST_SUITE_P(Functions, ZeroFinding,
                         testing::Values(
                             // Six secant steps: 1, 1.3333, 1.4286, 1.4138, 1.414211, 1.4142135627.
                             ZeroCase{"sixSecantSteps", "x^2-2", 0.0, 2.0, 1, 1.4142135627, 8.93e-10, 5e-11},
                             // Secant, secant, bisection, false position, then secant steps: the fallbacks alternate.
                             ZeroCase{"fallbacksAlternate", "x^7-1", 0.0, 1.5, 1, 1.0000000000761733,
                                      5.3321302928566e-10, 1e-13},
                             ZeroCase{"sameSignAtBothStarts", "x^2+1", -1.0, 1.0, 0, -99.0, -99.0, 0.0},
                             ZeroCase{"equalStartsOffTheZero", "x-1", 2.0, 2.0, 0, -99.0, -99.0, 0.0},
                             ZeroCase{"firstSecantPointIsTheZero", "x-1", 0.0, 3.0, 1, 1.0, 0.0, 0.0},
                             ZeroCase{"zeroAtUpperStart", "x-3", 1.0, 3.0, 1, 3.0, 0.0, 0.0},
                             ZeroCase{"zeroEverywhereBisects", "x-x", 0.0, 2.0, 1, 1.0, 0.0, 0.0},
                             ZeroCase{"equalStartsAtTheZero", "x-1", 1.0, 1.0, 1, 1.0, 0.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindZero, SwappedStartValuesGiveTheSamePoints)
{
    const Search forward = findZero("x^2-2", 0.0, 2.0, 1.0e-5);
    const Search backward = findZero("x^2-2", 2.0, 0.0, 1.0e-5);
    EXPECT_EQ(forward.zero, backward.zero);
    EXPECT_EQ(forward.fAtZero, backward.fAtZero);
}

TEST(FindZero, ZeroAccuracyEndsWhenPointsCoincideOrFVanishes)
{
    // With an accuracy of 0 no distance between points is small enough, so the search must end by
    // another condition. The bound 1e-15 is about two steps between neighbouring doubles near 2.
    const Search search = findZero("x^3-2*x-5", 0.0, 3.0, 0.0);
    EXPECT_EQ(search.result, 1);
    EXPECT_NEAR(search.zero, 2.0945514815423265, 1e-15);
    EXPECT_LE(std::abs(search.fAtZero), 1e-14);
}

}  // namespace
