#include "engine/CalcEngine.h"

#include <algorithm>
#include <cmath>

namespace {

double factorial(double a)
{
    return a > -1.0 ? std::exp(std::lgamma(a + 1.0)) : std::tgamma(a + 1.0);
}

double applyFunction(int code, double a, double toRadians, double toUserAngle)
{
    switch (code) {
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

// The operators as branches, which the processor predicts from the steps
// before; the target of a jump table it mispredicts whenever the operator changes.
double apply(int kind, double a, double b, double toRadians, double toUserAngle)
{
    if (kind == CalcEngine::opMultiply) return a * b;
    if (kind == CalcEngine::opAdd) return a + b;
    if (kind == CalcEngine::opSubtract) return a - b;
    if (kind == CalcEngine::opDivide) return a / b;
    if (kind == CalcEngine::opPower) return std::pow(a, b);
    return applyFunction(kind, a, toRadians, toUserAngle);
}

}  // namespace

void CalcEngine::runSteps(std::uint32_t begin, std::uint32_t end)
{
    double* const r = plan.registers.data();
    const double radians = toRadians;
    const double userAngle = toUserAngle;
    const EvaluationPlan::Step* const last = plan.steps.data() + end;
    for (const EvaluationPlan::Step* s = plan.steps.data() + begin; s != last; ++s) {
        r[s->result] = apply(s->kind, r[s->left], r[s->right], radians, userAngle);
    }
}

double CalcEngine::evaluate(double x)
{
    plan.registers[0] = x;
    runSteps(0, plan.stepsEnd[0]);
    const double value = plan.registers[plan.valueRegister[0]];
    work[0][0] = value;
    return value;
}

double CalcEngine::evaluateSystem(double x, const double* y, double* dy)
{
    const std::uint32_t n = expressionCount;
    if (n == 0) return 1.0;  // a block without equations compiles nothing
    plan.registers[0] = x;
    std::copy(y, y + n, plan.registers.begin() + 1);
    runSteps(0, static_cast<std::uint32_t>(plan.steps.size()));
    for (std::uint32_t k = 0; k < n; ++k) {
        dy[k] = plan.registers[plan.valueRegister[k]];
        work[k][0] = dy[k];
    }
    return 1.0;
}
