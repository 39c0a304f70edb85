/*
 * Passes evaluate to integrateSimpson as the integrand, so the set's first expression is
 * integrated.
 */
#include "engine/CalcEngine.h"
#include "engine/simpson.h"

int CalcEngine::integrate(double a, double b, double eps, std::uint32_t maxPoints, double* result, double* error)
{
    integrateSimpson([this](double x) { return evaluate(x); }, a, b, eps, maxPoints, result, error);
    return resultOk;
}
