#include "engine/CalcEngine.h"
#include "engine/expression_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using E = CalcEngine;

// The evaluation straight from the tables: the operand values copied with x and
// y1..yN in their slots, then every operator in sorted order overwriting its left
// slot. The reference for the engine's evaluators, over the operators the random
// texts use.
double literalValue(const CalcEngine& engine, std::uint32_t k, double x, const std::vector<double>& y)
{
    std::vector<double> work = engine.operandValue[k];
    for (const std::int32_t slot : engine.xRef[k])
        work[slot] = x;
    for (const YReference& ref : engine.yRef[k])
        work[ref.operandSlot] = y[ref.yIndex];
    for (std::uint32_t j = 0; j < engine.opCount[k]; ++j) {
        double& a = work[engine.opLeft[k][j]];
        const double b = work[engine.opRight[k][j]];
        switch (engine.opKind[k][j]) {
        case E::opAdd:
            a = a + b;
            break;
        case E::opSubtract:
            a = a - b;
            break;
        case E::opMultiply:
            a = a * b;
            break;
        case E::opDivide:
            a = a / b;
            break;
        case E::opPower:
            a = std::pow(a, b);
            break;
        default:
            a = a * a;  // sqr
        }
    }
    return work[0];
}

// Random texts with parentheses, signs, unbalanced groups, constants, sqr and
// the variables: every way a slot can be read before and after it is overwritten.
class TextMaker {
public:
    explicit TextMaker(int equations) : equations(equations) {}

    std::string expression(int depth)
    {
        std::string text = operand(depth);
        for (int i = pick(depth > 2 ? 2 : 5); i > 0; --i) {
            const std::string next = operand(depth);
            // A sign straight after "+" or "-" fails the syntax test.
            text += next[0] == '-' ? "*/^"[pick(3)] : "+-*/^"[pick(5)];
            text += next;
        }
        return text;
    }

private:
    std::string operand(int depth)
    {
        switch (pick(depth > 3 ? 4 : 9)) {
        case 0:
            return std::to_string(pick(5)) + ".5";
        case 1:
            return "x";
        case 2:
            return equations ? "y" + std::to_string(1 + pick(equations)) : "pi";
        case 3:
            return "c";
        case 4:
            return "(" + expression(depth + 1) + ")";
        case 5:
            return "-" + operand(4);  // a plain operand: "--" fails the syntax test
        case 6:
            return "sqr(" + expression(depth + 1) + ")";
        case 7:
            return "(" + expression(depth + 1);
        default:
            return "-(" + expression(depth + 1) + ")";
        }
    }

    int pick(int n) { return static_cast<int>(generator() % static_cast<unsigned>(n)); }

    int equations;
    std::mt19937_64 generator{104};
};

// Every number to the bit. The sign and payload of a NaN are the compiler's
// choice (clang and gcc negate a NaN differently), so any two NaNs count as equal.
bool sameBits(double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

TEST(EvaluationPlan, EvaluateGivesTheLiteralValueOfTheTables)
{
    TextMaker maker(0);
    int compiled = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::string text = maker.expression(0);
        CalcEngine engine;
        if (compileSet(engine, E::modeIntegration, {text.c_str()}) != E::resultOk)
            continue;
        ++compiled;
        for (const double x : {0.0, -0.0, 0.75, -3.25, 1e300}) {
            const double value = engine.evaluate(x);
            ASSERT_TRUE(sameBits(value, literalValue(engine, 0, x, {}))) << text << " at " << x;
        }
    }
    EXPECT_GT(compiled, 2000);
}

TEST(EvaluationPlan, EvaluateSystemGivesTheLiteralValuesOfTheTables)
{
    TextMaker maker(3);
    int compiled = 0;
    for (int round = 0; round < 2000; ++round) {
        const std::vector<std::string> texts{maker.expression(0), maker.expression(0), maker.expression(0)};
        CalcEngine engine;
        const std::vector<const char*> lines{texts[0].c_str(), texts[1].c_str(), texts[2].c_str()};
        if (compileSet(engine, E::modeSolveOde, lines) != E::resultOk)
            continue;
        ++compiled;
        const std::vector<double> y{0.5, -1.25, 3.0};
        std::vector<double> dy(3);
        engine.evaluateSystem(0.25, y.data(), dy.data());
        for (std::uint32_t k = 0; k < 3; ++k) {
            ASSERT_TRUE(sameBits(dy[k], literalValue(engine, k, 0.25, y))) << texts[k];
        }
    }
    EXPECT_GT(compiled, 1000);
}

}  // namespace
