/*
 * Times the solution of systems of differential equations by the engine, by muparser and by native
 * code. The muparser and native right-hand sides run through the same integrateRungeKuttaFehlberg,
 * while the engine uses solveOdeSystem on its compiled set. Each way returns the final values
 * followed by the number of passes, so one comparison covers both. The check compiles the set and
 * binds the parsers, which the loops then use as they are.
 */
#include "bench/agreement.h"
#include "bench/cases.h"
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"
#include "engine/runge_kutta_fehlberg.h"

#include <muParser.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

struct OdeRun {
    double x0;
    double xEnd;
    std::vector<double> start;
    double tol;
    double h;
};

struct Ode {
    CalcEngine engine;
    std::vector<mu::Parser> parsers;
    // The parsers hold the addresses of these elements, so the vector must not be resized after
    // bindParsers.
    std::vector<double> variables;  // x, y1..yN for muparser
    OdeRun run;
};

// The equation y'' = -y as two of first order.
void oscillator(double, const double* y, double* dy)
{
    dy[0] = y[1];
    dy[1] = -y[0];
}

// The names count from 1 and the native arrays from 0, so y2 is y[1].
const std::vector<std::string> oscillatorTexts{"y2", "-y1"};

// A ring of ten, each pulled by its neighbours and damped, the first one driven.
void ring(double x, const double* y, double* dy)
{
    // The first and last members have a neighbour across the end of the ring, so they stand
    // outside the loop.
    dy[0] = (y[1] - y[9]) * 0.5 - y[0] * 0.01 + std::sin(x);
    for (int k = 1; k < 9; ++k)
        dy[k] = (y[k + 1] - y[k - 1]) * 0.5 - y[k] * 0.01;
    dy[9] = (y[0] - y[8]) * 0.5 - y[9] * 0.01;
}

std::vector<std::string> ringTexts()
{
    std::vector<std::string> texts;
    for (int k = 1; k <= 10; ++k) {
        // Wraps the index into 1 to 10: 0 gives 10, 11 gives 1 and 5 stays 5.
        const auto y = [](int i) { return "y" + std::to_string((i + 9) % 10 + 1); };
        // Keeps the order of operations of ring, since the check wants the same bits. With the
        // driving term, the first text is (y2-y10)*0.5-y1*0.01+sin(x).
        texts.push_back("(" + y(k + 1) + "-" + y(k - 1) + ")*0.5-" + y(k) + "*0.01");
    }
    texts[0] += "+sin(x)";
    return texts;
}

template <typename RightHandSide>
std::vector<double> solve(RightHandSide f, const OdeRun& run)
{
    // The integration overwrites y with the final values, so it works on a copy and every pass of
    // a timed loop starts from the same values.
    std::vector<double> y = run.start;
    const std::uint32_t loops = integrateRungeKuttaFehlberg(f, y.size(), run.x0, run.xEnd, y.data(), run.tol, run.h);
    // The count becomes the last element, where prepare reads it; a double holds any 32-bit
    // integer exactly.
    y.push_back(loops);
    return y;
}

std::vector<double> byEngine(CalcEngine& engine, const OdeRun& run)
{
    std::vector<double> y = run.start;
    std::uint32_t loops = 0;
    engine.solveOdeSystem(run.x0, run.xEnd, y.data(), run.tol, run.h, &loops);
    y.push_back(loops);
    return y;
}

auto muparserRightHandSide(Ode& o)
{
    return [&o](double x, const double* y, double* dy) {
        o.variables[0] = x;
        // All values are copied before the first Eval, because an equation may read any of them.
        std::copy(y, y + o.parsers.size(), o.variables.begin() + 1);
        for (std::size_t k = 0; k < o.parsers.size(); ++k)
            dy[k] = o.parsers[k].Eval();
    };
}

void bindParsers(Ode& o, const std::vector<std::string>& texts)
{
    // Sized before the first DefineVar takes an address, with one element more than there are
    // equations, for x.
    o.variables.assign(texts.size() + 1, 0.0);
    o.parsers.resize(texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        o.parsers[k].DefineVar("x", &o.variables[0]);
        for (std::size_t i = 1; i <= texts.size(); ++i) {
            o.parsers[k].DefineVar("y" + std::to_string(i), &o.variables[i]);
        }
        o.parsers[k].SetExpr(texts[k]);
    }
}

// A value of 0 for loops means that no particular number of passes is expected.
template <typename RightHandSide>
std::string prepare(Ode& o, const std::vector<std::string>& texts, RightHandSide native, std::uint32_t loops)
{
    o.engine.setDegreeMode(0);
    std::vector<const char*> lines;
    for (const std::string& text : texts)
        lines.push_back(text.c_str());
    if (compileSet(o.engine, CalcEngine::modeSolveOde, lines) != CalcEngine::resultOk)
        return "the engine does not compile the system";
    std::vector<double> peer;
    try {
        bindParsers(o, texts);
        peer = solve(muparserRightHandSide(o), o.run);
    } catch (const mu::Parser::exception_type& error) {
        return "muparser: " + error.GetMsg();
    }
    const std::vector<double> engine = byEngine(o.engine, o.run);
    if (loops && engine.back() != loops)
        return "the engine makes another number of passes";
    return disagreement("native", engine, solve(native, o.run), Match::exact)
           + disagreement("muparser", engine, peer, Match::close);
}

template <void (*native)(double, const double*, double*)>
void registerSystem(const std::string& subject, const std::vector<std::string>& texts, const OdeRun& run,
                    std::uint32_t loops)
{
    const auto o = std::make_shared<Ode>();
    o->run = run;
    // The texts are captured by copy, since the caller may pass a temporary, as with ringTexts().
    const auto check = std::make_shared<CaseCheck>([o, texts, loops] { return prepare(*o, texts, native, loops); });
    const std::string name = "ode/" + subject + "/";
    registerTimed(name + "engine", check, [o](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(byEngine(o->engine, o->run));
    })->Unit(benchmark::kMillisecond);
    registerTimed(name + "muparser", check, [o](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(solve(muparserRightHandSide(*o), o->run));
    })->Unit(benchmark::kMillisecond);
    registerTimed(name + "native", check, [o](benchmark::State& state) {
        // Wrapping the function in a lambda gives solve a distinct type, so the call can be
        // inlined instead of going through a pointer.
        const auto f = [](double x, const double* y, double* dy) { native(x, y, dy); };
        for (auto _ : state)
            benchmark::DoNotOptimize(solve(f, o->run));
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerOdeCases()
{
    // Start and end coincide, and the check insists on rkf::passLimit passes, so the time is that
    // of a known number of passes.
    registerSystem<oscillator>("2-equations-x0=xEnd", oscillatorTexts, {0.0, 0.0, {1.0, 0.0}, 1.0e-5, 1.0e-5},
                               rkf::passLimit);
    std::vector<double> start;
    for (int k = 1; k <= 10; ++k)
        start.push_back(0.1 * k);
    // The number of passes is not given here, but the engine's must still equal the native one, as
    // it is among the compared values.
    registerSystem<ring>("10-equations-0-to-10", ringTexts(), {0.0, 10.0, start, 1.0e-9, 1.0e-3}, 0);
    registerSystem<ring>("10-equations-x0=xEnd", ringTexts(), {0.0, 0.0, start, 1.0e-5, 1.0e-5}, rkf::passLimit);
}
