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

// "^" and the functions; the steps apply + - * / themselves.
double apply(int kind, double a, double b, double toRadians, double toUserAngle)
{
    switch (kind) {
    case CalcEngine::opPower:
        return std::pow(a, b);
    case CalcEngine::fnLog:
        return std::log10(a);
    case CalcEngine::fnLn:
        return std::log(a);
    case CalcEngine::fnExp:
        return std::exp(a);
    case CalcEngine::fnSqrt:
        return std::sqrt(a);
    case CalcEngine::fnSqr:
        return a * a;
    case CalcEngine::fnCos:
        return std::cos(a * toRadians);
    case CalcEngine::fnSin:
        return std::sin(a * toRadians);
    case CalcEngine::fnTan:
        return std::tan(a * toRadians);
    case CalcEngine::fnArccos:
        return std::acos(a) * toUserAngle;
    case CalcEngine::fnArcsin:
        return std::asin(a) * toUserAngle;
    case CalcEngine::fnArctan:
        return std::atan(a) * toUserAngle;
    case CalcEngine::fnFac:
        return factorial(a);
    case CalcEngine::fnErf:
    default:
        return std::erf(a);
    }
}

}  // namespace

void CalcEngine::runSteps(std::uint32_t begin, std::uint32_t end)
{
    double* const r = plan.registers.data();
    const double radians = toRadians;
    const double userAngle = toUserAngle;
    const EvaluationPlan::Step* const last = plan.steps.data() + end;
    for (const EvaluationPlan::Step* s = plan.steps.data() + begin; s != last; ++s) {
        const int kind = s->kind;
        const double a = r[s->left];
        const double b = r[s->right];
        // + - * / by two tests each: the processor predicts tests from the steps
        // before, but mispredicts a jump table whenever the operator changes.
        double value;
        if (kind < 0 && kind >= opDivide) {
            if (kind >= opSubtract)
                value = kind == opAdd ? a + b : a - b;
            else
                value = kind == opMultiply ? a * b : a / b;
        } else {
            value = apply(kind, a, b, radians, userAngle);
        }
        r[s->result] = value;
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
    if (n == 0)
        return 1.0;  // a block without equations compiles nothing
    plan.registers[0] = x;
    std::copy(y, y + n, plan.registers.begin() + 1);
    runSteps(0, static_cast<std::uint32_t>(plan.steps.size()));
    for (std::uint32_t k = 0; k < n; ++k) {
        dy[k] = plan.registers[plan.valueRegister[k]];
        work[k][0] = dy[k];
    }
    return 1.0;
}
