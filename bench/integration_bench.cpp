/*
 * Times one whole integration with the compiled engine, with muparser and with native code. The
 * last two go through the same integrateSimpson and differ only in the integrand, while the engine
 * uses its own integrate. The check prepares the shared Integration, makes sure that the full
 * number of evaluations takes place and compares results and error estimates.
 */
#include "bench/agreement.h"
#include "bench/cases.h"
#include "bench/expressions.h"
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"
#include "engine/simpson.h"

#include <muParser.h>

#include <cstdint>

namespace {

// An accuracy of 0, and an integrand with sqrt(x) from x = 0, where its slope is
// infinite: the estimates change at every level, so all 17 levels run.
constexpr double from = 0.0;
constexpr double to = 10.0;
constexpr double accuracy = 0.0;
constexpr std::uint32_t pointLimit = 500000;
// This is 2^18 + 1, the points that bound 262144 equal intervals; twice as many intervals would
// need 524289, more than pointLimit.
constexpr std::size_t allEvaluations = 262145;

struct Integration {
    CalcEngine engine;
    mu::Parser parser;
    double x = 0.0;
};

// Returns the error estimate beside the result, so that the check compares both; byEngine keeps
// the same order.
template <typename Integrand>
std::vector<double> simpson(Integrand f)
{
    double result = 0.0;
    double error = 0.0;
    integrateSimpson(f, from, to, accuracy, pointLimit, &result, &error);
    return {result, error};
}

std::vector<double> byEngine(CalcEngine& engine)
{
    double result = 0.0;
    double error = 0.0;
    engine.integrate(from, to, accuracy, pointLimit, &result, &error);
    return {result, error};
}

// The parser reads x through the address bound in prepare, so each call stores it there first. The
// lambda holds a reference and must not outlive the Integration.
auto muparserIntegrand(Integration& i)
{
    return [&i](double x) {
        i.x = x;
        return i.parser.Eval();
    };
}

std::string prepare(Integration& i, const char* text)
{
    i.engine.setDegreeMode(0);
    if (compileSet(i.engine, CalcEngine::modeIntegration, {text}) != CalcEngine::resultOk)
        return "the engine does not compile it";
    std::size_t evaluations = 0;
    // Counts the calls in this run only; the timed native loop uses an integrand without the
    // counter.
    const std::vector<double> native = simpson([&evaluations](double x) {
        ++evaluations;
        return bench::dampedSine(x);
    });
    // Fewer evaluations would make the times those of a shorter integration than the name of the
    // case promises.
    if (evaluations != allEvaluations)
        return "the estimates agree before the point limit";
    std::vector<double> peer;
    try {
        i.parser.DefineVar("x", &i.x);
        i.parser.SetExpr(text);
        // Stays inside the try block because muparser parses the text, and may throw, at the first
        // evaluation.
        peer = simpson(muparserIntegrand(i));
    } catch (const mu::Parser::exception_type& error) {
        return "muparser: " + error.GetMsg();
    }
    const std::vector<double> engine = byEngine(i.engine);
    return disagreement("native", engine, native, Match::exact) + disagreement("muparser", engine, peer, Match::close);
}

}  // namespace

void registerIntegrationCases()
{
    const auto i = std::make_shared<Integration>();
    const auto check = std::make_shared<CaseCheck>([i] { return prepare(*i, bench::dampedSineText); });
    const std::string name = "integrate/17-levels/";
    registerTimed(name + "engine", check, [i](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(byEngine(i->engine));
    })->Unit(benchmark::kMillisecond);
    registerTimed(name + "muparser", check, [i](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(simpson(muparserIntegrand(*i)));
    })->Unit(benchmark::kMillisecond);
    registerTimed(name + "native", check, [](benchmark::State& state) {
        // A lambda has a type of its own, which lets the compiler inline the integrand into the
        // integration.
        const auto f = [](double x) { return bench::dampedSine(x); };
        for (auto _ : state)
            benchmark::DoNotOptimize(simpson(f));
    })->Unit(benchmark::kMillisecond);
}
