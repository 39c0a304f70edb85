/*
 * Measures single evaluations of an expression by the engine and by muparser beside a native
 * function with the same arithmetic. The loops for one expression share an Evaluation, whose check
 * compiles the text, draws the points and compares the values at every point. It leaves the engine
 * and the parser ready, so the loops do no preparation of their own and depend on the check having
 * run.
 */
#include "bench/agreement.h"
#include "bench/cases.h"
#include "bench/expressions.h"
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"

#include <muParser.h>

#include <cstdint>
#include <random>

namespace {

// All its bits are ones, so that i & pointMask goes from 1023 back to 0 without a division; the
// number of points must stay a power of two.
constexpr std::size_t pointMask = 1023;

struct Evaluation {
    CalcEngine engine;
    mu::Parser parser;
    double x = 0.0;  // muparser reads x from here
    std::vector<double> points;
};

std::vector<double> checkPoints()
{
    // The fixed seed repeats the same points in every run, and the positive range keeps the square
    // roots real and the divisors of the expressions away from zero.
    std::mt19937_64 generator(6);
    std::uniform_real_distribution<double> between(0.5, 10.5);
    std::vector<double> points(pointMask + 1);
    for (double& x : points)
        x = between(generator);
    return points;
}

template <double (*native)(double)>
std::string prepare(Evaluation& e, const char* text, std::uint32_t operators)
{
    e.points = checkPoints();
    e.engine.setDegreeMode(0);
    // The compiled set stays in the engine, because the timed loop evaluates it.
    if (compileSet(e.engine, CalcEngine::modeIntegration, {text}) != CalcEngine::resultOk)
        return "the engine does not compile it";
    if (e.engine.opCount[0] != operators)
        return "the engine counts another number of operators";
    std::vector<double> engine, peer, own;
    try {
        e.parser.DefineVar("x", &e.x);
        e.parser.SetExpr(text);
        for (const double x : e.points) {
            e.x = x;
            peer.push_back(e.parser.Eval());
            engine.push_back(e.engine.evaluate(x));
            own.push_back(native(x));
        }
    } catch (const mu::Parser::exception_type& error) {
        return "muparser: " + error.GetMsg();
    }
    // Both parts are empty when all values agree, so the joined text is empty only then.
    return disagreement("native", engine, own, Match::exact) + disagreement("muparser", engine, peer, Match::close);
}

// The text is kept as a pointer and must outlive the registered benchmarks, as the constants in
// bench do. As a template argument, the native function can be inlined into its loop.
template <double (*native)(double)>
void registerExpression(const std::string& subject, const char* text, std::uint32_t operators)
{
    const auto e = std::make_shared<Evaluation>();
    const auto check =
        std::make_shared<CaseCheck>([e, text, operators] { return prepare<native>(*e, text, operators); });
    const std::string name = "evaluate/" + subject + "/";
    registerTimed(name + "engine", check, [e](benchmark::State& state) {
        // Fetched here and not at registration, when the points are still empty.
        const double* points = e->points.data();
        std::size_t i = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(e->engine.evaluate(points[i++ & pointMask]));
    });
    registerTimed(name + "muparser", check, [e](benchmark::State& state) {
        const double* points = e->points.data();
        std::size_t i = 0;
        for (auto _ : state) {
            e->x = points[i++ & pointMask];
            benchmark::DoNotOptimize(e->parser.Eval());
        }
    });
    registerTimed(name + "native", check, [e](benchmark::State& state) {
        const double* points = e->points.data();
        std::size_t i = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(native(points[i++ & pointMask]));
    });
}

}  // namespace

void registerEvaluationCases()
{
    registerExpression<bench::square>("x^2", bench::squareText, 1);
    // The 7 are three functions, the unary minus, and one each of *, / and +.
    registerExpression<bench::dampedSine>(bench::dampedSineText, bench::dampedSineText, 7);
    // The 29 are 10 additions, 10 multiplications and 9 powers.
    registerExpression<bench::polynomial>("polynomial-of-degree-10", bench::polynomialText, 29);
    registerExpression<bench::sixtyOperators>("60-operators", bench::sixtyOperatorsText, 60);
}
