/*
 * Times how long the engine and muparser take to compile generated expressions of growing length,
 * and the engine alone on a deeply nested one. The loops of a case share one Compile, which holds
 * the engine, the parser and the text. The case's check fills it, compares the values and empties
 * the engine, so it has to run before the loops, which only compile the prepared text again.
 */
#include "bench/agreement.h"
#include "bench/cases.h"
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"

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

// The text and, for a peer that takes no long texts, the same text cut into
// pieces at the signs between its terms: the pieces' values summed are its value.
struct LongText {
    std::string text = "x";
    std::vector<std::string> pieces{"x"};
    std::uint32_t operators = 0;
};

// A soft limit: a piece grows beyond it until the next term begins.
constexpr std::uint32_t operatorsPerPiece = 1000;

// Units in turn until the text holds `operators` operators or `bytes` characters.
LongText expressionOf(std::uint32_t operators, std::size_t bytes = 0)
{
    LongText t;
    std::uint32_t inPiece = 0;
    for (std::size_t i = 0; bytes ? t.text.size() < bytes : t.operators < operators; ++i) {
        const Unit& unit = units[i % units.size()];
        // Skips a unit that is too large instead of stopping, so that a smaller one can still fill
        // the count exactly. With a limit of 3, +x and *0.75 make 2, the two units of 2 operators
        // are passed over and +2.5 completes it: x+x*0.75+2.5.
        if (!bytes && t.operators + unit.operators > operators)
            continue;
        // The text may end a few characters short of the limit but never exceeds it.
        if (bytes && t.text.size() + std::string_view(unit.text).size() > bytes)
            break;
        // Only a plus or minus may begin a piece. A factor such as *0.75 belongs to the term
        // before it, and cutting there would change the sum.
        const bool term = unit.text[0] == '+' || unit.text[0] == '-';
        if (term && inPiece >= operatorsPerPiece) {
            // The zero gives the sign that follows a left operand: -x becomes 0-x, with the
            // operator count unchanged.
            t.pieces.emplace_back("0");
            inPiece = 0;
        }
        t.text += unit.text;
        t.pieces.back() += unit.text;
        t.operators += unit.operators;
        inPiece += unit.operators;
    }
    return t;
}

// ((1+1)+1)... nested `depth` deep: its value is depth + 1.
std::string nestingOf(std::uint32_t depth)
{
    // A depth of 2 gives ((1+1)+1), with 2 operators and the value 3.
    std::string text(depth, '(');
    text += '1';
    for (std::uint32_t i = 0; i < depth; ++i)
        text += "+1)";
    return text;
}

struct Compile {
    CalcEngine engine;
    mu::Parser parser;
    // The parser keeps the address of this variable, so a Compile must stay in place once byPieces
    // has run.
    double x = 0.0;
    LongText text;
};

int compile(CalcEngine& engine, const std::string& text)
{
    return compileSet(engine, CalcEngine::modeIntegration, {text.c_str()});
}

// All positive, which keeps sqrt(x) real and the divisor x+1.5 away from zero.
constexpr std::array<double, 4> points{0.5, 1.0, 2.5, 7.25};

std::vector<double> byEngine(Compile& c)
{
    std::vector<double> values;
    for (const double x : points)
        values.push_back(c.engine.evaluate(x));
    return values;
}

// Adding piece by piece groups the additions differently from the whole text, so the last bits can
// differ; prepare therefore asks only for a close match.
std::vector<double> byPieces(Compile& c, const std::vector<std::string>& pieces)
{
    std::vector<double> values;
    c.parser.DefineVar("x", &c.x);
    for (const double x : points) {
        c.x = x;
        double sum = 0.0;
        for (const std::string& piece : pieces) {
            c.parser.SetExpr(piece);
            sum += c.parser.Eval();
        }
        values.push_back(sum);
    }
    return values;
}

std::string prepare(Compile& c, const LongText& text)
{
    c.text = text;
    c.engine.setDegreeMode(0);
    if (compile(c.engine, c.text.text) != CalcEngine::resultOk)
        return "the engine does not compile it";
    // A different count would mean that the case is not of the size its name gives.
    if (c.engine.opCount[0] != c.text.operators)
        return "the engine counts another number of operators";
    // The values are taken while the compiled set is still in the engine, before it is emptied.
    const std::vector<double> engine = byEngine(c);
    leaveEngineEmpty(c.engine);
    std::vector<double> peer;
    try {
        peer = byPieces(c, c.text.pieces);
    } catch (const mu::Parser::exception_type& error) {
        return "muparser: " + error.GetMsg();
    }
    return disagreement("muparser", engine, peer, Match::close);
}

std::string prepareNesting(Compile& c, std::uint32_t depth)
{
    c.text.text = nestingOf(depth);
    c.text.operators = depth;
    if (compile(c.engine, c.text.text) != CalcEngine::resultOk)
        return "the engine does not compile it";
    if (c.engine.opCount[0] != depth)
        return "the engine counts another number of operators";
    // The text has no x, so one evaluation at any point is enough. The sums are small whole
    // numbers, which a double holds exactly, hence the exact match.
    const std::vector<double> engine{c.engine.evaluate(0.0)};
    leaveEngineEmpty(c.engine);
    return disagreement("native", engine, {depth + 1.0}, Match::exact);
}

void registerEngine(const std::string& name, const std::shared_ptr<Compile>& c, const std::shared_ptr<CaseCheck>& check)
{
    registerTimed(name + "engine", check, [c](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(compile(c->engine, c->text.text));
            // Emptying the engine is part of the measured time, and lets each pass start from the
            // state in which the check left it.
            leaveEngineEmpty(c->engine);
        }
    })->Unit(benchmark::kMicrosecond);
}

}  // namespace

// muparser reads its text at the first evaluation after it is set. It takes
// no text of more than a few thousand operators; there only the engine is timed,
// its values checked against muparser's on the text's pieces.
void registerCompileCases()
{
    for (const std::uint32_t operators : {10u, 100u, 1000u, 10000u, 100000u}) {
        const auto c = std::make_shared<Compile>();
        // The text is built inside the check, so a case that is not run costs nothing here.
        const auto check = std::make_shared<CaseCheck>([c, operators] { return prepare(*c, expressionOf(operators)); });
        const std::string name = "compile/" + std::to_string(operators) + "-operators/";
        registerEngine(name, c, check);
        if (operators > 1000)
            continue;
        registerTimed(name + "muparser", check, [c](benchmark::State& state) {
            for (auto _ : state) {
                // Setting the text again makes the next Eval parse it anew. The variable x is
                // still bound from the check and holds its last point, 7.25.
                c->parser.SetExpr(c->text.text);
                benchmark::DoNotOptimize(c->parser.Eval());
            }
        })->Unit(benchmark::kMicrosecond);
    }
    const auto line = std::make_shared<Compile>();
    // The 0 operators are ignored because a byte limit is given: 2^20, or 1048576 characters.
    registerEngine("compile/1MB-line/", line, std::make_shared<CaseCheck>([line] {
                       return prepare(*line, expressionOf(0, std::size_t{1} << 20));
                   }));
    const auto nesting = std::make_shared<Compile>();
    registerEngine("compile/100000-deep-nesting/", nesting,
                   std::make_shared<CaseCheck>([nesting] { return prepareNesting(*nesting, 100000); }));
}
