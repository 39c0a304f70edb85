/*
 * Checks that a run which stands still, its passes repeating without progress, ends with the same
 * y, bit for bit, and the same pass count as a plain Runge-Kutta-Fehlberg loop. fullRun is that
 * loop and works through every pass. StillRuns gives the same right-hand side to it and to the
 * integrator under a low pass limit, and the last test does so with compiled equations and the
 * engine's own limit. Because bits are compared, the order and grouping of the arithmetic in
 * fullRun are part of the reference.
 */
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"
#include "engine/runge_kutta_fehlberg.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using E = CalcEngine;

struct Outcome {
    std::vector<double> y;
    // Counts rejected passes as well as accepted ones.
    std::uint32_t loops = 0;
};

using RightHandSide = std::function<void(double, const double*, double*)>;

// The integration pass by pass up to its end or its limit, without any shortcut:
// the reference for a run that stands still.
Outcome fullRun(const RightHandSide& f, double x0, double xEnd, std::vector<double> y, double tol, double h,
                std::uint32_t limit = 5000000)
{
    const std::size_t n = y.size();
    std::vector<double> k1(n), k2(n), k3(n), k4(n), k5(n), k6(n), s(n);
    // A tolerance of zero or less is raised to the smallest normal double, so tolLow stays above
    // zero too.
    if (tol < 2.2250738585072014e-308)
        tol = 2.2250738585072014e-308;
    const double tolLow = tol * 0.03125;
    const double span = xEnd - x0;
    const double hmin = std::fabs(span) / 500000.0;
    // The starting step is at least 1/500000 of the span and points towards xEnd: a span of 20
    // gives no less than 4e-5. Only the start is bounded this way; halving can go below it later.
    if (span > 0 && h < hmin)
        h = hmin;
    if (span < 0 && h > -hmin)
        h = -hmin;
    // With x0 equal to xEnd this makes h zero. Then x never moves, doubling keeps h at zero, and
    // the test for the end, which needs a step larger than the remaining distance, never holds, so
    // the loop runs up to its limit.
    if (std::fabs(h) > std::fabs(span))
        h = span;
    double x = x0;
    Outcome run;
    for (bool finished = false; !finished && run.loops < limit; ++run.loops) {
        f(x, y.data(), k1.data());
        for (std::size_t i = 0; i < n; ++i)
            s[i] = y[i] + (h * 0.25) * k1[i];
        f(x + 0.25 * h, s.data(), k2.data());
        for (std::size_t i = 0; i < n; ++i)
            s[i] = y[i] + h * (3.0 / 32.0 * k1[i] + 9.0 / 32.0 * k2[i]);
        f(x + 0.375 * h, s.data(), k3.data());
        for (std::size_t i = 0; i < n; ++i) {
            s[i] = y[i] + h * (1932.0 / 2197.0 * k1[i] + -7200.0 / 2197.0 * k2[i] + 3.320892125625853 * k3[i]);
        }
        f(x + 0.923076923076923 * h, s.data(), k4.data());
        for (std::size_t i = 0; i < n; ++i) {
            s[i] = y[i]
                   + h
                         * (2.032407407407407 * k1[i] + -8.0 * k2[i] + 7.173489278752437 * k3[i]
                            + -0.2058966861598441 * k4[i]);
        }
        f(x + h, s.data(), k5.data());
        for (std::size_t i = 0; i < n; ++i) {
            s[i] = y[i]
                   + h
                         * (-8.0 / 27.0 * k1[i] + (k2[i] + k2[i]) + -1.381676413255361 * k3[i] + 1859.0 / 4104.0 * k4[i]
                            + -11.0 / 40.0 * k5[i]);
        }
        f(x + 0.5 * h, s.data(), k6.data());
        double err = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double e =
                k1[i] / 360.0 - 128.0 / 4275.0 * k3[i] - 2197.0 / 75240.0 * k4[i] + k5[i] / 50.0 + 2.0 / 55.0 * k6[i];
            // A NaN estimate fails this comparison and leaves err as it was. If all are NaN, err
            // stays 0 and the pass is accepted as if it were exact.
            if (std::fabs(e) > err)
                err = std::fabs(e);
        }
        // A rejected pass leaves x and y alone and tries again from the same point with half the
        // step.
        if (err > tol) {
            h = h * 0.5;
            continue;
        }
        x = x + h;
        for (std::size_t i = 0; i < n; ++i) {
            y[i] =
                y[i]
                + h * (25.0 / 216.0 * k1[i] + 1408.0 / 2565.0 * k3[i] + 2197.0 / 4104.0 * k4[i] + -1.0 / 5.0 * k5[i]);
        }
        // The step doubles only at 1/32 of the tolerance or less; for errors between the two
        // bounds it stays as it is.
        if (err <= tolLow)
            h = h + h;
        // A step that would overshoot is cut to the remaining distance, and the next accepted pass
        // lands on xEnd or within rounding of it. Only when practically nothing remains is the run
        // finished.
        if (std::fabs(h) > std::fabs(xEnd - x)) {
            finished = std::fabs(xEnd - x) <= 2.2250738585072014e-308;
            h = xEnd - x;
        }
    }
    run.y = std::move(y);
    return run;
}

// Not-a-number values compare by their bits: NaN != NaN would hide any difference.
void expectSameOutcome(const Outcome& still, const Outcome& full)
{
    EXPECT_EQ(still.loops, full.loops);
    ASSERT_EQ(still.y.size(), full.y.size());
    for (std::size_t i = 0; i < full.y.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(still.y[i]), std::bit_cast<std::uint64_t>(full.y[i]))
            << "y" << i + 1 << ": " << still.y[i] << " against " << full.y[i];
    }
}

struct StillCase {
    const char* name;
    RightHandSide f;
    double x0;
    double xEnd;
    std::vector<double> start;
};

class StillRuns : public testing::TestWithParam<StillCase> {};

// Under a lower pass limit, so that the full runs take moments; the engine's own
// limit is run below.
TEST_P(StillRuns, ReportWhatTheFullRunReports)
{
    const StillCase& c = GetParam();
    constexpr std::uint32_t limit = 20000;
    // Holds the start values first; the integrator overwrites them in place with the result.
    Outcome still{c.start};
    still.loops =
        integrateRungeKuttaFehlberg(c.f, c.start.size(), c.x0, c.xEnd, still.y.data(), 1.0e-5, 1.0e-5, {}, limit);
    expectSameOutcome(still, fullRun(c.f, c.x0, c.xEnd, c.start, 1.0e-5, 1.0e-5, limit));
}

// Where x0 equals xEnd the step is 0, so a pass adds 0 * k to y: nothing for finite k, but NaN
// once k is infinite or NaN. A start of -0.0 turns into +0.0 on the first pass, a change that only
// the comparison of bits can see. The halving case needs roughly 1060 rejected passes before its
// step underflows to 0, well within the limit of 20000.
INSTANTIATE_TEST_SUITE_P(
    Systems, StillRuns,
    testing::Values(
        StillCase{"finite",
                  [](double x, const double* y, double* dy) {
                      dy[0] = y[1];
                      dy[1] = -y[0] * x;
                  },
                  2.0,
                  2.0,
                  {1.0, 0.5}},
        StillCase{"notANumberRightHandSide",
                  [](double, const double* y, double* dy) {
                      dy[0] = y[0];
                      dy[1] = std::sqrt(-1.0) * y[1];
                  },
                  1.0,
                  1.0,
                  {1.0, 2.0}},
        StillCase{"infiniteRightHandSide",
                  [](double, const double*, double* dy) { dy[0] = HUGE_VAL; },
                  0.0,
                  0.0,
                  {3.0}},
        StillCase{"infiniteStart",
                  [](double, const double* y, double* dy) { dy[0] = y[0] * 2.0; },
                  0.5,
                  0.5,
                  {HUGE_VAL}},
        // At a step of 0 every stage is the same, and the error of 1e20 is 512 by rounding alone.
        StillCase{"rejectedAtEveryPass", [](double, const double*, double* dy) { dy[0] = 1.0e20; }, 1.0, 1.0, {0.0}},
        StillCase{"negativeZeroStartMovesOnTheFirstPass",
                  [](double x, const double* y, double* dy) { dy[0] = x - y[0]; },
                  -0.0,
                  -0.0,
                  {-0.0}},
        // Every step off x = 0 fails until halving has left no step at all.
        StillCase{"stepHalvedToNothing",
                  [](double x, const double*, double* dy) { dy[0] = x == 0.0 ? 0.0 : 1.0e300; },
                  0.0,
                  1.0,
                  {1.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StillRun, OfCompiledEquationsReportsWhatTheFullRunReports)
{
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeSolveOde, {"y1*2-x"}), E::resultOk);
    const auto f = [&engine](double x, const double* y, double* dy) { engine.evaluateSystem(x, y, dy); };
    Outcome still{{1.5}};
    // Start and end are both 3, and y1*2-x is 0 at y1 = 1.5, so y stays put. No limit is passed
    // here; the pass count has to match the default of fullRun, 5000000.
    engine.solveOdeSystem(3.0, 3.0, still.y.data(), 1.0e-5, 1.0e-5, &still.loops);
    expectSameOutcome(still, fullRun(f, 3.0, 3.0, {1.5}, 1.0e-5, 1.0e-5));
}

}  // namespace
