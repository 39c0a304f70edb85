#pragma once
// The Simpson and Richardson refinement on any integrand f(x), so that the
// engine's integration and a loop on a native function are one piece of code.

#include "engine/double_limits.h"

#include <cmath>
#include <cstdint>

// Composite Simpson rule, the grid halved level by level, each level's value
// combined with the previous one by a Richardson step. Only the new points of a
// level are evaluated: the sums of the end values, of the earlier interior
// points and of the newest points are carried on.
template <typename Integrand>
void integrateSimpson(Integrand f, double a, double b, double eps, std::uint32_t maxPoints, double* result,
                      double* error)
{
    constexpr double oneThird = 0.3333333333333333;
    constexpr double oneFifteenth = 0.06666666666666667;
    if (eps < smallestNormal)
        eps = smallestNormal;
    if (maxPoints < 9)
        maxPoints = 9;

    double h = (b - a) * 0.5;
    double ends = f(a);
    ends = ends + f(b);
    double mid = f(a + h);
    double simpson = (4.0 * mid + ends) * (h * oneThird);
    *result = simpson;
    const std::uint32_t m = (maxPoints - 1) / 2;
    std::uint32_t n = 2;

    double err = 0.0;
    double previous = 0.0;
    do {
        previous = *result;
        ends = 2.0 * mid + ends;
        const double d = h;
        h = h * 0.5;
        mid = 0.0;
        double offset = h;
        for (std::uint32_t i = 0; i < n; ++i) {
            mid = f(a + offset) + mid;
            offset = offset + d;
        }
        const double refined = (4.0 * mid + ends) * (h * oneThird);
        n = 2 * n;
        *result = (16.0 * refined - simpson) * oneFifteenth;
        err = std::fabs(*result - previous);
        simpson = refined;
        // Written as "not yet accurate" so that a change or an accuracy that is no number ends it.
    } while (err > eps * std::fabs(previous) && m >= n);

    *error = err;
}
