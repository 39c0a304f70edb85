#pragma once
// The Runge-Kutta-Fehlberg 4(5) integration with step-size control on any
// right-hand side f(x, y, dy), so that the engine's ODE integration and a loop on
// a native right-hand side are one piece of code.

#include "engine/double_limits.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

namespace rkf {

// Six coefficients are the decimal values written here, a unit or two in the
// last place away from their fractions, and must stay so because results print
// 15 digits; the others are the doubles nearest to their fractions.
constexpr double c4 = 0.923076923076923;
constexpr double a31 = 3.0 / 32.0;
constexpr double a32 = 9.0 / 32.0;
constexpr double a41 = 1932.0 / 2197.0;
constexpr double a42 = -7200.0 / 2197.0;
constexpr double a43 = 3.320892125625853;
constexpr double a51 = 2.032407407407407;
constexpr double a52 = -8.0;
constexpr double a53 = 7.173489278752437;
constexpr double a54 = -0.2058966861598441;
constexpr double a61 = -8.0 / 27.0;
constexpr double a62 = 2.0;  // 2.0 * k2 is k2 + k2 exactly
constexpr double a63 = -1.381676413255361;
constexpr double a64 = 1859.0 / 4104.0;
constexpr double a65 = -11.0 / 40.0;
constexpr double b1 = 25.0 / 216.0;
constexpr double b3 = 1408.0 / 2565.0;
constexpr double b4 = 2197.0 / 4104.0;
constexpr double b5 = -1.0 / 5.0;
constexpr double e3 = 128.0 / 4275.0;
constexpr double e4 = 2197.0 / 75240.0;
constexpr double e6 = 2.0 / 55.0;

constexpr double tolLowFactor = 0.03125;
constexpr double hminDivisor = 500000.0;
constexpr std::uint32_t passLimit = 5000000;

struct Term {
    double coefficient;
    const double* k;
};

// y[i] + h × (the terms summed from the first on)
template <typename... Terms>
double combined(std::size_t i, const double* y, double h, Terms... terms)
{
    return y[i] + h * (... + (terms.coefficient * terms.k[i]));
}

template <typename... Terms>
void combine(double* out, const double* y, double h, std::size_t n, Terms... terms)
{
    for (std::size_t i = 0; i < n; ++i)
        out[i] = combined(i, y, h, terms...);
}

inline bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// y = y + h × (the terms); true when that changes any bit of y.
template <typename... Terms>
bool advance(double* y, double h, std::size_t n, Terms... terms)
{
    bool moved = false;
    for (std::size_t i = 0; i < n; ++i) {
        const double next = combined(i, y, h, terms...);
        moved = moved || !sameBits(next, y[i]);
        y[i] = next;
    }
    return moved;
}

// The largest magnitude of the error combination; a component that is no number is passed over.
inline double errorMeasure(std::size_t n, const double* k1, const double* k3, const double* k4, const double* k5,
                           const double* k6)
{
    double err = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double e = k1[i] / 360.0 - e3 * k3[i] - e4 * k4[i] + k5[i] / 50.0 + e6 * k6[i];
        if (std::fabs(e) > err)
            err = std::fabs(e);
    }
    return err;
}

}  // namespace rkf

// Integrates the n equations from x0 towards xEnd; y holds the values at the
// last x reached. The result is the number of passes, accepted and rejected, at
// most `limit`. A stop request ends the integration before the next pass. f must
// depend on nothing but its arguments: a pass that leaves x, y and the step bit
// for bit as they were would repeat itself up to the limit, so the limit is
// counted reached at once.
template <typename RightHandSide>
std::uint32_t integrateRungeKuttaFehlberg(RightHandSide f, std::size_t n, double x0, double xEnd, double* y, double tol,
                                          double h, std::stop_token stop = {}, std::uint32_t limit = rkf::passLimit)
{
    using namespace rkf;
    std::vector<double> work(7 * n);
    double* const k1 = work.data();
    double* const k2 = k1 + n;
    double* const k3 = k2 + n;
    double* const k4 = k3 + n;
    double* const k5 = k4 + n;
    double* const k6 = k5 + n;
    double* const stage = k6 + n;
    if (tol < smallestNormal)
        tol = smallestNormal;
    const double tolLow = tol * tolLowFactor;

    const double span = xEnd - x0;
    const double hmin = std::fabs(span) / hminDivisor;
    if (span > 0 && h < hmin)
        h = hmin;
    if (span < 0 && h > -hmin)
        h = -hmin;
    if (std::fabs(h) > std::fabs(span))
        h = span;

    double x = x0;
    bool finished = false;
    std::uint32_t loops = 0;
    while (!finished && loops < limit && !stop.stop_requested()) {
        const double xBefore = x;
        const double hBefore = h;
        f(x, y, k1);
        for (std::size_t i = 0; i < n; ++i)
            stage[i] = y[i] + (h * 0.25) * k1[i];
        f(x + 0.25 * h, stage, k2);
        combine(stage, y, h, n, Term{a31, k1}, Term{a32, k2});
        f(x + 0.375 * h, stage, k3);
        combine(stage, y, h, n, Term{a41, k1}, Term{a42, k2}, Term{a43, k3});
        f(x + c4 * h, stage, k4);
        combine(stage, y, h, n, Term{a51, k1}, Term{a52, k2}, Term{a53, k3}, Term{a54, k4});
        f(x + h, stage, k5);
        combine(stage, y, h, n, Term{a61, k1}, Term{a62, k2}, Term{a63, k3}, Term{a64, k4}, Term{a65, k5});
        f(x + 0.5 * h, stage, k6);

        const double err = errorMeasure(n, k1, k3, k4, k5, k6);
        bool moved = false;
        if (err > tol) {
            h = h * 0.5;
        } else {
            x = x + h;
            moved = advance(y, h, n, Term{b1, k1}, Term{b3, k3}, Term{b4, k4}, Term{b5, k5});
            if (err <= tolLow)
                h = h + h;
            const double rest = xEnd - x;
            if (std::fabs(h) > std::fabs(rest)) {
                finished = std::fabs(rest) <= smallestNormal;
                h = rest;
            }
        }
        ++loops;
        if (!finished && !moved && sameBits(x, xBefore) && sameBits(h, hBefore))
            loops = limit;
    }
    return loops;
}
