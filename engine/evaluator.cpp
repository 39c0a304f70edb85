#include "engine/CalcEngine.h"

#include <algorithm>
#include <cmath>

namespace {

// lgamma writes the sign to the global signgam, a race when Solve ODE's thread and
// the main thread evaluate fac at once; lgamma_r gives the same value and keeps the sign.
double factorial(double a)
{
    int sign = 0;
    return a > -1.0 ? std::exp(lgamma_r(a + 1.0, &sign)) : std::tgamma(a + 1.0);
}

double apply(int kind, double a, double b, double toRadians, double toUserAngle)
{
    switch (kind) {
    case CalcEngine::opAdd: return a + b;
    case CalcEngine::opSubtract: return a - b;
    case CalcEngine::opMultiply: return a * b;
    case CalcEngine::opDivide: return a / b;
    case CalcEngine::opPower: return std::pow(a, b);
    case CalcEngine::fnLog: return std::log10(a);
    case CalcEngine::fnLn: return std::log(a);
    case CalcEngine::fnExp: return std::exp(a);
    case CalcEngine::fnSqrt: return std::sqrt(a);
    case CalcEngine::fnSqr: return a * a;
    case CalcEngine::fnCos: return std::cos(a * toRadians);
    case CalcEngine::fnSin: return std::sin(a * toRadians);
    case CalcEngine::fnTan: return std::tan(a * toRadians);
    case CalcEngine::fnArccos: return std::acos(a) * toUserAngle;
    case CalcEngine::fnArcsin: return std::asin(a) * toUserAngle;
    case CalcEngine::fnArctan: return std::atan(a) * toUserAngle;
    case CalcEngine::fnFac: return factorial(a);
    case CalcEngine::fnErf:
    default: return std::erf(a);
    }
}

}  // namespace

void CalcEngine::applyOperators(std::uint32_t k)
{
    std::copy(operandValue[k].begin(), operandValue[k].end(), work[k].begin());
    std::vector<double>& slots = work[k];
    for (std::uint32_t j = 0; j < opCount[k]; ++j) {
        double& left = slots[opLeft[k][j]];
        left = apply(opKind[k][j], left, slots[opRight[k][j]], toRadians, toUserAngle);
    }
}

double CalcEngine::evaluate(double x)
{
    for (const std::int32_t slot : xRef[0]) operandValue[0][slot] = x;
    applyOperators(0);
    return work[0][0];
}

double CalcEngine::evaluateSystem(double x, const double* y, double* dy)
{
    const std::uint32_t n = expressionCount;
    for (std::uint32_t k = 0; k < n; ++k) {
        for (const std::int32_t slot : xRef[k]) operandValue[k][slot] = x;
    }
    for (std::uint32_t k = 0; k < n; ++k) {
        for (const YReference& ref : yRef[k]) operandValue[k][ref.operandSlot] = y[ref.yIndex];
    }
    for (std::uint32_t k = 0; k < n; ++k) {
        applyOperators(k);
        dy[k] = work[k][0];
    }
    return 1.0;
}
