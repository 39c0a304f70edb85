/*
 * Integrates the compiled system with evaluateSystem as its right-hand side; y brings the initial
 * values and receives the final ones, and loops must not be null.
 */
#include "engine/CalcEngine.h"
#include "engine/runge_kutta_fehlberg.h"

int CalcEngine::solveOdeSystem(double x0, double xEnd, double* y, double tol, double h, std::uint32_t* loops,
                               std::stop_token stop)
{
    const auto rightHandSide = [this](double x, const double* at, double* dy) { evaluateSystem(x, at, dy); };
    *loops = integrateRungeKuttaFehlberg(rightHandSide, expressionCount, x0, xEnd, y, tol, h, stop);
    return resultOk;
}
