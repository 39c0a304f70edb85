#include "engine/CalcEngine.h"
#include "engine/double_limits.h"

#include <cmath>
#include <utility>

namespace {

// A zero or a value that is no number never has the sign of another value.
bool sameSign(double u, double v) { return (u > 0.0 && v > 0.0) || (u < 0.0 && v < 0.0); }

}  // namespace

// The secant through the last two points, kept inside the bracket in which f
// changes sign: a secant point outside it is replaced by the bisection point and
// the false-position point of the bracket in turn.
int CalcEngine::findZero(double x1, double x2, double eps, double* zero, double* fAtZero)
{
    constexpr double denominatorGuard = 2.2250738585072014e-307;
    double a = x1;
    double b = x2;
    if (a > b)
        std::swap(a, b);
    double fa = evaluate(a);
    double fb = evaluate(b);
    if (sameSign(fa, fb))
        return 0;
    if (eps < smallestNormal)
        eps = smallestNormal;

    double lo = a;
    double flo = fa;
    double hi = b;
    double fhi = fb;
    bool bisect = true;
    double x = b;
    double fx = fb;
    double step = 0.0;
    do {
        x = std::fabs(fb - fa) > denominatorGuard ? b - ((b - a) * fb) / (fb - fa) : largestFinite;
        if (x < lo || x > hi) {
            x = bisect ? (lo + hi) * 0.5 : hi - ((hi - lo) * fhi) / (fhi - flo);
            bisect = !bisect;
        }
        fx = evaluate(x);
        if (sameSign(fx, flo)) {
            lo = x;
            flo = fx;
        } else {
            hi = x;
            fhi = fx;
        }
        step = std::fabs(b - x);
        a = b;
        fa = fb;
        b = x;
        fb = fx;
    } while (step > eps && std::fabs(fx) > smallestNormal);

    *zero = x;
    *fAtZero = fx;
    return resultOk;
}
