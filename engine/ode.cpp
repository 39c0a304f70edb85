#include "engine/CalcEngine.h"
#include "engine/double_limits.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// The Runge-Kutta-Fehlberg 4(5) tableau. Six coefficients are the decimal values
// written here, a unit or two in the last place away from their fractions, and
// must stay so because results print 15 digits; the others are the doubles
// nearest to their fractions.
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
    const std::vector<double>& k;
};

// out = y + h × (the terms summed from the first on)
void combine(double* out, const double* y, double h, std::initializer_list<Term> terms)
{
    const std::size_t n = terms.begin()->k.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto term = terms.begin();
        double sum = term->coefficient * term->k[i];
        for (++term; term != terms.end(); ++term) sum = sum + term->coefficient * term->k[i];
        out[i] = y[i] + h * sum;
    }
}

// The largest magnitude of the error combination; a component that is no number is passed over.
double errorMeasure(const std::vector<double>& k1, const std::vector<double>& k3,
                    const std::vector<double>& k4, const std::vector<double>& k5,
                    const std::vector<double>& k6)
{
    double err = 0.0;
    for (std::size_t i = 0; i < k1.size(); ++i) {
        const double e = k1[i] / 360.0 - e3 * k3[i] - e4 * k4[i] + k5[i] / 50.0 + e6 * k6[i];
        if (std::fabs(e) > err) err = std::fabs(e);
    }
    return err;
}

}  // namespace

int CalcEngine::solveOdeSystem(double x0, double xEnd, double* y, double tol, double h,
                               std::uint32_t* loops, std::stop_token stop)
{
    const std::size_t n = expressionCount;
    std::vector<double> k1(n), k2(n), k3(n), k4(n), k5(n), k6(n), stage(n);
    *loops = 0;
    if (tol < smallestNormal) tol = smallestNormal;
    const double tolLow = tol * tolLowFactor;

    const double span = xEnd - x0;
    const double hmin = std::fabs(span) / hminDivisor;
    if (span > 0 && h < hmin) h = hmin;
    if (span < 0 && h > -hmin) h = -hmin;
    if (std::fabs(h) > std::fabs(span)) h = span;

    double x = x0;
    bool finished = false;
    while (!finished && *loops < passLimit && !stop.stop_requested()) {
        evaluateSystem(x, y, k1.data());
        for (std::size_t i = 0; i < n; ++i) stage[i] = y[i] + (h * 0.25) * k1[i];
        evaluateSystem(x + 0.25 * h, stage.data(), k2.data());
        combine(stage.data(), y, h, {{a31, k1}, {a32, k2}});
        evaluateSystem(x + 0.375 * h, stage.data(), k3.data());
        combine(stage.data(), y, h, {{a41, k1}, {a42, k2}, {a43, k3}});
        evaluateSystem(x + c4 * h, stage.data(), k4.data());
        combine(stage.data(), y, h, {{a51, k1}, {a52, k2}, {a53, k3}, {a54, k4}});
        evaluateSystem(x + h, stage.data(), k5.data());
        combine(stage.data(), y, h, {{a61, k1}, {a62, k2}, {a63, k3}, {a64, k4}, {a65, k5}});
        evaluateSystem(x + 0.5 * h, stage.data(), k6.data());

        const double err = errorMeasure(k1, k3, k4, k5, k6);
        if (err > tol) {
            h = h * 0.5;
        } else {
            x = x + h;
            combine(y, y, h, {{b1, k1}, {b3, k3}, {b4, k4}, {b5, k5}});
            if (err <= tolLow) h = h + h;
            const double rest = xEnd - x;
            if (std::fabs(h) > std::fabs(rest)) {
                finished = std::fabs(rest) <= smallestNormal;
                h = rest;
            }
        }
        ++*loops;
    }
    return 1;
}
