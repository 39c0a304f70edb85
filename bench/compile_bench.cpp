#include "bench/agreement.h"
#include "bench/cases.h"
#include "engine/CalcEngine.h"

#include <muParser.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

struct Unit {
    const char* text;
    std::uint32_t operators;
};

// Pieces that append operators to an expression, functions and parentheses among them.
constexpr std::array<Unit, 8> units{{
    {"+x", 1},
    {"*0.75", 1},
    {"-sin(x)", 2},
    {"/(x+1.5)", 2},
    {"+2.5", 1},
    {"*sqrt(x)", 2},
    {"-x", 1},
    {"/3", 1},
}};

std::string expressionOf(std::uint32_t operators)
{
    std::string text = "x";
    std::uint32_t count = 0;
    for (std::size_t i = 0; count < operators; ++i) {
        const Unit& unit = units[i % units.size()];
        if (count + unit.operators > operators) continue;
        text += unit.text;
        count += unit.operators;
    }
    return text;
}

struct Compile {
    CalcEngine engine;
    mu::Parser parser;
    double x = 0.0;
    std::string text;
};

int compile(CalcEngine& engine, const std::string& text)
{
    engine.variableMode = CalcEngine::modeIntegration;
    engine.expressionCount = 1;
    return engine.compile(text.c_str());
}

void release(CalcEngine& engine)
{
    engine.releaseExpressions();
    engine.releaseTables();
}

std::string prepare(Compile& c, std::uint32_t operators)
{
    c.text = expressionOf(operators);
    c.engine.setDegreeMode(0);
    if (compile(c.engine, c.text) != CalcEngine::resultOk) return "the engine does not compile it";
    if (c.engine.opCount[0] != operators) return "the engine counts another number of operators";
    std::vector<double> engine, peer;
    try {
        c.parser.DefineVar("x", &c.x);
        c.parser.SetExpr(c.text);
        for (const double x : {0.5, 1.0, 2.5, 7.25}) {
            c.x = x;
            peer.push_back(c.parser.Eval());
            engine.push_back(c.engine.evaluate(x));
        }
    } catch (const mu::Parser::exception_type& error) {
        return "muparser: " + error.GetMsg();
    }
    release(c.engine);
    return disagreement("muparser", engine, peer, Match::close);
}

}  // namespace

// muparser reads its text at the first evaluation after it is set.
void registerCompileCases()
{
    for (const std::uint32_t operators : {10u, 100u, 1000u}) {
        const auto c = std::make_shared<Compile>();
        const auto check =
            std::make_shared<CaseCheck>([c, operators] { return prepare(*c, operators); });
        const std::string name = "compile/" + std::to_string(operators) + "-operators/";
        registerTimed(name + "engine", check, [c](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(compile(c->engine, c->text));
                release(c->engine);
            }
        })->Unit(benchmark::kMicrosecond);
        registerTimed(name + "muparser", check, [c](benchmark::State& state) {
            for (auto _ : state) {
                c->parser.SetExpr(c->text);
                benchmark::DoNotOptimize(c->parser.Eval());
            }
        })->Unit(benchmark::kMicrosecond);
    }
}
