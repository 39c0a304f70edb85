// The input's lines are the expression texts, one per expression of a set; its
// last bytes, when there are enough, give the parameters. Each text set is
// compiled in every variable mode, run through the evaluators and numerical
// methods when it compiles, and released; the engine must then be empty and
// must compile the next set.

#include "engine/CalcEngine.h"
#include "engine/expression_set.h"
#include "tests/fuzz/require.h"
#include "tests/support/engine_leftovers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using E = CalcEngine;

constexpr std::size_t parameterBytes = 40;
constexpr std::uint32_t maxExpressions = 8;
constexpr std::uint32_t maxIntegrationPoints = 1025;

struct Parameters {
    std::uint32_t expressionCount;
    int degrees;
    double x;
    double a, b, integrationEps;
    std::uint32_t maxPoints;
    double x1, x2, zeroEps;
    double x0, xEnd, h;
    std::vector<double> y;
};

double scaled(FuzzedDataProvider& bytes, double limit)
{
    return bytes.ConsumeIntegral<std::int16_t>() * (limit / 32768.0);
}

double accuracy(FuzzedDataProvider& bytes) { return std::ldexp(1.0, -bytes.ConsumeIntegralInRange(0, 64)); }

Parameters readParameters(FuzzedDataProvider& bytes)
{
    Parameters p{};
    p.expressionCount = bytes.ConsumeIntegralInRange<std::uint32_t>(1, maxExpressions);
    p.degrees = bytes.ConsumeBool();
    p.x = scaled(bytes, 1.0e6);
    p.a = scaled(bytes, 1.0e3);
    p.b = scaled(bytes, 1.0e3);
    p.integrationEps = accuracy(bytes);
    p.maxPoints = bytes.ConsumeIntegralInRange<std::uint32_t>(0, maxIntegrationPoints);
    p.x1 = scaled(bytes, 1.0e3);
    p.x2 = scaled(bytes, 1.0e3);
    p.zeroEps = accuracy(bytes);
    p.x0 = scaled(bytes, 100.0);
    const double span = scaled(bytes, 100.0);
    p.xEnd = p.x0 + (span == 0.0 ? 1.0 : span);
    p.h = scaled(bytes, 2.0 * std::fabs(p.xEnd - p.x0));
    for (std::uint32_t i = 0; i < p.expressionCount; ++i)
        p.y.push_back(scaled(bytes, 1.0e3));
    return p;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

void requireEmpty(const CalcEngine& engine)
{
    require(engineLeftovers(engine).empty() && engine.expressionCount == 0,
            "release frees every table, resets the counters and lets the next compile begin a new set");
}

// An infinite tolerance accepts every step, so a run ends after about twenty
// passes; under any finite one a right-hand side such as 1e300 is rejected at
// every step and runs all 5,000,000 passes.
void runMethods(CalcEngine& engine, const Parameters& p)
{
    double result = 0.0;
    double error = 0.0;
    engine.evaluate(p.x);
    engine.integrate(p.a, p.b, p.integrationEps, p.maxPoints, &result, &error);
    const int zero = engine.findZero(p.x1, p.x2, p.zeroEps, &result, &error);
    require(zero == 0 || zero == 1, "the zero finder gives 0 or 1");
    std::vector<double> y = p.y;
    std::vector<double> dy(y.size());
    engine.evaluateSystem(p.x, y.data(), dy.data());
    std::uint32_t loops = 0;
    engine.solveOdeSystem(p.x0, p.xEnd, y.data(), std::numeric_limits<double>::infinity(), p.h, &loops);
    require(loops > 0 && loops < 100, "an accepting run reaches its end in a few passes");
}

void requireFailureKept(const CalcEngine& engine, int result, const char* text)
{
    require(result == E::errorSyntax || result == E::errorUnknownExpression || result == E::errorVariableNotAllowed,
            "compile gives one of its result codes");
    // A variable is reported one past the character that ended it, which may be the text's end.
    const std::size_t last = std::strlen(text) + (result == E::errorVariableNotAllowed ? 1 : 0);
    require(engine.readPos <= last, "the error place lies in the text");
    require(tableLeftovers(engine).empty() && engine.tablesNeedAllocation == 1 && engine.currentExpression == 0,
            "a failed compile releases its set");
}

void runCommand(CalcEngine& engine, int mode, const std::vector<std::string>& lines, const Parameters& p)
{
    engine.setDegreeMode(p.degrees);
    engine.variableMode = mode;
    engine.expressionCount = p.expressionCount;
    const std::size_t texts = std::min<std::size_t>(p.expressionCount, lines.size());
    for (std::size_t k = 0; k < texts; ++k) {
        const int result = engine.compile(lines[k].c_str());
        if (result != E::resultOk) {
            requireFailureKept(engine, result, lines[k].c_str());
            break;
        }
    }
    if (engine.currentExpression == p.expressionCount)
        runMethods(engine, p);
    engine.releaseExpressions();
    engine.releaseTables();
    requireEmpty(engine);
}

void requireNextCompileWorks(CalcEngine& engine)
{
    require(compileSet(engine, E::modeIntegration, {"2*x+1"}) == E::resultOk, "a plain text compiles");
    require(engine.evaluate(3.0) == 7.0, "a plain text evaluates");
    engine.releaseExpressions();
    engine.releaseTables();
    requireEmpty(engine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t textSize = size > parameterBytes ? size - parameterBytes : 0;
    FuzzedDataProvider bytes(data + textSize, size - textSize);
    const Parameters p = readParameters(bytes);
    const std::vector<std::string> lines = linesOf(std::string(reinterpret_cast<const char*>(data), textSize));

    CalcEngine engine;
    for (const int mode : {E::modeCalculate, E::modeIntegration, E::modeSolveOde, E::modeStatistic, E::modeFindZero}) {
        runCommand(engine, mode, lines, p);
    }
    requireNextCompileWorks(engine);
    return 0;
}
