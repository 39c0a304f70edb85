/*
 * Checks the operator tables the engine compiles against slower or differently built references,
 * and the reading of y names against names written out. For the tables, a set is compiled once in
 * full and once as if one expression were still to come; the second engine's raw tables are then
 * sorted and linked by the reference and must equal the first's. Random and named texts go through
 * both references, while the longest go through the bucket version alone. The sort must come
 * before the linking, which relies on the order of evaluation.
 */
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"
#include "tests/support/engine_leftovers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using E = CalcEngine;

// The four operator tables of one expression.
struct Operators {
    // Parallel tables: index i means the same operator in the four of them, so a reordering has to
    // move them together.
    std::vector<std::int32_t> kind, prio, left, right;
};

// The priority sort, place by place: the first operator of the highest priority
// from j on is rotated to j, so that equal priorities keep their text order.
void literalSort(Operators& t)
{
    const std::size_t n = t.kind.size();
    // Written as j + 1 < n because n - 1 would wrap round for an expression without operators.
    for (std::size_t j = 0; j + 1 < n; ++j) {
        std::size_t m = j;
        for (std::size_t i = j + 1; i < n; ++i) {
            // The strict comparison keeps the first of equal priorities.
            if (t.prio[i] > t.prio[m])
                m = i;
        }
        if (m == j)
            continue;
        // A rotation shifts the operators in between by one place, where a swap would disturb
        // their order. Priorities 1a, 1b, 2 become 2, 1a, 1b; a swap would give 2, 1b, 1a.
        for (auto* table : {&t.kind, &t.left, &t.right, &t.prio}) {
            std::rotate(table->begin() + j, table->begin() + m, table->begin() + m + 1);
        }
    }
}

// The linking, every later operator against every earlier one: a later operator
// whose left slot is an earlier one's right slot reads the earlier one's result,
// which stands in the earlier one's left slot.
void literalLink(Operators& t)
{
    const std::size_t n = t.kind.size();
    for (std::size_t j = 0; j + 1 < n; ++j) {
        for (std::size_t m = j + 1; m < n; ++m) {
            // With operators (left 0, right 1) and (left 1, right 2), the second gets left 0,
            // where the first leaves its result. By the time j reaches an operator its own left
            // slot is final, since the earlier ones have already been applied.
            if (t.left[m] == t.right[j])
                t.left[m] = t.left[j];
        }
    }
}

// For texts too long for the literal pair, another way to the same tables, itself
// held to the literal pair on every other text: the operators by priority in
// buckets that keep the text order, and the operators still to come waiting in a
// list per slot, the shorter list poured into the longer when one slot is sent to
// another.
void bucketSort(Operators& t)
{
    // std::greater puts the highest priority first, and indices are added in ascending order, so
    // equal priorities keep their text order without a stable sort.
    std::map<std::int32_t, std::vector<std::size_t>, std::greater<>> byPriority;
    for (std::size_t i = 0; i < t.prio.size(); ++i)
        byPriority[t.prio[i]].push_back(i);
    Operators sorted;
    for (const auto& [priority, indices] : byPriority) {
        for (const std::size_t i : indices) {
            sorted.kind.push_back(t.kind[i]);
            sorted.prio.push_back(t.prio[i]);
            sorted.left.push_back(t.left[i]);
            sorted.right.push_back(t.right[i]);
        }
    }
    t = std::move(sorted);
}

// Gives the result of literalLink without comparing pairs. An operator belongs to a list and the
// list stands for a slot, so redirecting a slot changes one list's entry instead of many
// operators. The number of slots must exceed the slot numbers in left and right, which index the
// vectors directly.
void waitingListLink(Operators& t, std::size_t slots)
{
    const std::size_t n = t.kind.size();
    std::vector<std::vector<std::size_t>> lists(slots);  // list l holds the operators reading slotOf[l]
    std::vector<std::int32_t> slotOf(slots), listOfSlot(slots);
    std::vector<std::size_t> listOfOperator(n);
    // At the start list s stands for slot s. From then on slotOf and listOfSlot must stay inverse
    // to each other for the lists still in use.
    for (std::size_t s = 0; s < slots; ++s)
        slotOf[s] = listOfSlot[s] = static_cast<std::int32_t>(s);
    for (std::size_t m = 0; m < n; ++m) {
        lists[t.left[m]].push_back(m);
        listOfOperator[m] = t.left[m];
    }
    for (std::size_t j = 0; j < n; ++j) {
        // The left slot is settled when the operator's turn comes. Later pourings may still change
        // its list number, but that is not read again.
        t.left[j] = slotOf[listOfOperator[j]];
        const std::int32_t from = t.right[j];
        const std::int32_t to = t.left[j];
        // A negative entry means that the slot was sent elsewhere before, so no operator reads it
        // now and there is nothing to redirect.
        if (from == to || listOfSlot[from] < 0)
            continue;
        std::int32_t poured = listOfSlot[from];
        std::int32_t kept = listOfSlot[to];
        // Moving the shorter list at least doubles the size of the list a moved operator is in.
        // With 100000 operators one can therefore move at most 16 times, as 2^17 is already more.
        if (lists[poured].size() > lists[kept].size())
            std::swap(poured, kept);
        for (const std::size_t m : lists[poured])
            listOfOperator[m] = kept;
        lists[kept].insert(lists[kept].end(), lists[poured].begin(), lists[poured].end());
        lists[poured].clear();
        // After a swap the kept list is the one that stood for the old slot, so its slot must be
        // set anew in either case.
        slotOf[kept] = to;
        listOfSlot[to] = kept;
        listOfSlot[from] = -1;
    }
}

// Returns copies, so that sorting and linking leave the engine's tables untouched.
Operators operatorsOf(const CalcEngine& engine, std::size_t k)
{
    return {engine.opKind[k], engine.opPrio[k], engine.opLeft[k], engine.opRight[k]};
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    // Comparing bits lets a NaN equal itself and tells -0.0 from 0.0, which == would not do.
    // Vectors of different lengths are unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](double u, double v) {
        return std::bit_cast<std::uint64_t>(u) == std::bit_cast<std::uint64_t>(v);
    });
}

enum class Reference { literal, buckets, both };

// Compiles the set twice: into an engine whose set it completes, and into one that
// expects one expression more, so that its tables stay as the filling pass left
// them. Sorted and linked by the reference, those must be the first engine's tables.
// The result is the compile's.
int expectTablesOfReference(const std::vector<std::string>& texts, int mode, Reference reference)
{
    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    // The pointers refer to the strings in texts, which must stay unchanged through both compiles.
    CalcEngine engine;
    const int result = compileSet(engine, mode, pointers);
    CalcEngine unsorted;
    // The extra expression announced here is what keeps this engine from sorting and linking its
    // tables.
    const int unsortedResult = compileSet(unsorted, mode, pointers, texts.size() + 1);
    EXPECT_EQ(result, unsortedResult);
    // A set that fails has no tables to compare. Both engines must then have stopped at the same
    // place, and the full one must have left nothing behind.
    if (result != E::resultOk) {
        EXPECT_EQ(engine.readPos, unsorted.readPos);
        EXPECT_EQ(tableLeftovers(engine), "");
        return result;
    }
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE("expression " + std::to_string(k + 1) + " of the set");
        EXPECT_EQ(engine.opCount[k], unsorted.opCount[k]);
        EXPECT_EQ(engine.operandCount[k], unsorted.operandCount[k]);
        EXPECT_EQ(engine.xCount[k], unsorted.xCount[k]);
        EXPECT_EQ(engine.yCount[k], unsorted.yCount[k]);
        EXPECT_EQ(engine.xRef[k], unsorted.xRef[k]);
        EXPECT_EQ(engine.yRef[k].size(), unsorted.yRef[k].size());
        // A difference in size has been reported above without ending the test, so the loop stops
        // at the shorter vector.
        for (std::size_t i = 0; i < engine.yRef[k].size() && i < unsorted.yRef[k].size(); ++i) {
            EXPECT_EQ(engine.yRef[k][i].operandSlot, unsorted.yRef[k][i].operandSlot);
            EXPECT_EQ(engine.yRef[k][i].yIndex, unsorted.yRef[k][i].yIndex);
        }
        EXPECT_TRUE(sameBits(engine.operandValue[k], unsorted.operandValue[k]));
        EXPECT_TRUE(sameBits(engine.work[k], unsorted.work[k]));

        const Operators compiled = operatorsOf(engine, k);
        const auto expectCompiled = [&compiled](const Operators& expected) {
            EXPECT_EQ(compiled.kind, expected.kind);
            EXPECT_EQ(compiled.prio, expected.prio);
            EXPECT_EQ(compiled.left, expected.left);
            EXPECT_EQ(compiled.right, expected.right);
        };
        Operators literal = operatorsOf(unsorted, k);
        // Copied before the literal sort changes its tables, so both references start from the
        // same raw state.
        Operators buckets = literal;
        if (reference != Reference::buckets) {
            literalSort(literal);
            literalLink(literal);
            expectCompiled(literal);
        }
        if (reference != Reference::literal) {
            bucketSort(buckets);
            waitingListLink(buckets, unsorted.operandCount[k]);
            expectCompiled(buckets);
        }
    }
    EXPECT_EQ(engine.currentExpression, texts.size());
    EXPECT_EQ(engine.tablesNeedAllocation, 1);
    EXPECT_EQ(engine.parenLevel, unsorted.parenLevel);
    return result;
}

// Random texts, mostly well formed, with every operator, function and constant,
// numbers in all their spellings, signs, blanks, nesting (also unbalanced) and the
// variables; y up to the size of the set.
class TextMaker {
public:
    // The same seed gives the same texts with a given standard library;
    // std::uniform_int_distribution may draw differently in another one. A draw added or left out
    // changes the texts that follow.
    explicit TextMaker(std::uint32_t seed) : random(seed) {}

    // Calls term, which calls back here for groups and function arguments. The budget is a copy
    // here but a reference in term, so what a term spends also shortens this chain. A nested
    // expression gets half of what is left, which bounds the depth.
    std::string expression(std::uint32_t equations, int budget)
    {
        std::string text;
        term(text, equations, budget);
        while (budget-- > 0 && chance(60)) {
            text += pick(infix);
            blanks(text);
            term(text, equations, budget);
        }
        return text;
    }

    // Gives 0 to n - 1. n must be at least 1, since 0 - 1 wraps to the largest 32-bit number.
    std::uint32_t below(std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(random); }

private:
    static constexpr std::array<const char*, 5> infix{"+", "-", "*", "/", "^"};
    static constexpr std::array<const char*, 13> functions{"log", "ln",     "exp",    "sqrt",   "sqr", "cos", "sin",
                                                           "tan", "arccos", "arcsin", "arctan", "fac", "Erf"};
    // "1e" and "7e-" break off before the digits of the exponent, and "1 5" has a blank inside.
    static constexpr std::array<const char*, 12> numbers{"2",  "0.5", ".5", "3.",  "1e-3", "2E+2",
                                                         "1e", "7e-", "12", "1 5", "0",    "4.25e1"};
    static constexpr std::array<const char*, 5> constants{"pi", "pidiv2", "PIDIV4", "c", "Pi"};

    bool chance(std::uint32_t percent) { return below(100) < percent; }

    template <std::size_t n>
    const char* pick(const std::array<const char*, n>& from)
    {
        return from[below(n)];
    }

    void blanks(std::string& text)
    {
        if (chance(10))
            text += chance(50) ? " " : "\t";
    }

    void operand(std::string& text, std::uint32_t equations)
    {
        const std::uint32_t which = below(100);
        if (which < 40) {
            text += pick(numbers);
        } else if (which < 55) {
            text += pick(constants);
        } else if (which < 75) {
            text += chance(80) ? "x" : "X";
        } else {
            text += chance(90) ? "y" : "Y";
            // Numbers run from 1 to the size of the set, so no y beyond the set is generated here.
            text += std::to_string(1 + below(equations));
        }
    }

    void term(std::string& text, std::uint32_t equations, int& budget)
    {
        if (chance(15))
            text += chance(80) ? "-" : "+";
        // Without budget the form is 0, which is below 55 and gives a plain operand; this is what
        // ends the recursion.
        const std::uint32_t form = budget > 0 ? below(100) : 0;
        if (form < 55) {
            operand(text, equations);
        } else if (form < 75) {
            --budget;
            text += "(";
            text += expression(equations, budget / 2);
            if (chance(95))
                text += ")";
        } else {
            --budget;
            text += pick(functions);
            blanks(text);
            const std::uint32_t call = below(100);
            // Of the calls, 60 in 100 get parentheses, 20 a number straight after the name, as in
            // "sin30", and 20 a sign or "*" first, as in "sin-x".
            if (call < 60) {
                text += "(";
                text += expression(equations, budget / 2);
                if (chance(95))
                    text += ")";
            } else if (call < 80) {
                text += chance(50) ? "30" : ".5";
            } else {
                text += chance(50) ? "-" : "*";
                operand(text, equations);
            }
        }
        blanks(text);
    }

    std::mt19937 random;
};

constexpr std::array<int, 5> modes{E::modeCalculate, E::modeIntegration, E::modeSolveOde, E::modeStatistic,
                                   E::modeFindZero};

TEST(CompiledTablesAgainstTheReference, RandomSets)
{
    TextMaker maker(20261227);
    int compiled = 0;
    constexpr int rounds = 20000;
    for (int round = 0; round < rounds; ++round) {
        const int mode = modes[maker.below(modes.size())];
        const std::uint32_t equations = mode == E::modeSolveOde ? 1 + maker.below(4) : 1;
        std::vector<std::string> texts;
        // One round in ten may have a budget of up to 400, the others up to 40, so that long texts
        // occur without dominating the running time.
        const std::uint32_t budget = 1 + maker.below(round % 10 ? 40 : 400);
        for (std::uint32_t k = 0; k < equations; ++k)
            texts.push_back(maker.expression(equations, budget));
        SCOPED_TRACE("mode " + std::to_string(mode) + ", first text " + texts.front());
        compiled += expectTablesOfReference(texts, mode, Reference::both) == E::resultOk;
        // Stops at the first set that differs, whose text the trace names, instead of repeating
        // the failure for later rounds.
        if (testing::Test::HasFailure())
            return;
    }
    // Sets that fail to compile skip the table checks, so at least 5001 of the 20000 must compile
    // for the test to mean anything.
    EXPECT_GT(compiled, rounds / 4) << "too few sets compile to test their tables";
}

// Signs before groups, calls and powers are where the priorities of an expression
// interleave most: each sign opens a level of its own.
TEST(CompiledTablesAgainstTheReference, NamedTexts)
{
    // Texts with unbalanced parentheses, such as "((x)" and "x+2)*3", are expected to compile as
    // well.
    for (const char* text : {"-(2+3)^-2*-sin(-30)", "2^-x^-2", "-(-(-(x)))", "sin-cos-tan-x", "((x)", "x+2)*3",
                             "2*(3+(4*(5-x", "-2^2", "(-2)^2", "sin2^2", "x(3)+1", "fac 3"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(expectTablesOfReference({text}, E::modeIntegration, Reference::both), E::resultOk);
    }
}

std::string repeated(const std::string& unit, std::size_t times)
{
    std::string text;
    text.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += unit;
    return text;
}

// ((x+1)+1)... nested `depth` deep.
std::string nesting(std::size_t depth) { return std::string(depth, '(') + "x" + repeated("+1)", depth); }

// A long line of every kind of operator, function calls and signed groups among them.
const std::string unit = "+x*2.5-sin(x)/(x+1.5)^2*-(x-3)*sqrt(x)";

struct LongCase {
    const char* name;
    std::string text;
    // The literal linking compares every pair, about 4.5 million for 3000 operators but 5 thousand
    // million for 100000, so the largest cases use the buckets alone.
    Reference reference;
};

class LongTexts : public testing::TestWithParam<LongCase> {};

TEST_P(LongTexts, CompileToTheTablesOfTheReference)
{
    EXPECT_EQ(expectTablesOfReference({GetParam().text}, E::modeIntegration, GetParam().reference), E::resultOk);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LongTexts,
    testing::Values(LongCase{"manyOperatorsAgainstBoth", "x" + repeated(unit, 250), Reference::both},
                    LongCase{"deepNestingAgainstBoth", nesting(3000), Reference::both},
                    LongCase{"hundredThousandOperators", "x" + repeated(unit, 8334), Reference::buckets},
                    LongCase{"oneMegabyteLine", "x" + repeated(unit, (std::size_t{1} << 20) / unit.size()),
                             Reference::buckets},
                    LongCase{"hundredThousandDeep", nesting(100000), Reference::buckets}),
    [](const auto& info) { return std::string(info.param.name); });

// The names of the dependent variables as they were found: "y" and each of the
// numbers 1 to N written out, one after the other.
bool literalY(const std::string& token, std::uint32_t n, int& yIndex)
{
    // yIndex counts from 0, so "y1" gives 0. It is left alone when nothing matches, and "y01" does
    // not match because whole names are compared.
    for (std::uint32_t i = 1; i <= n; ++i) {
        if (token == "y" + std::to_string(i)) {
            yIndex = static_cast<int>(i - 1);
            return true;
        }
    }
    return false;
}

TEST(DependentVariableNames, AgreeWithTheNamesWrittenOut)
{
    std::mt19937 random(7);
    const std::string alphabet = "y0123456789Y.x";
    // The sizes lie around the places where a further digit comes in, such as 9, 10 and 11.
    for (const std::uint32_t n : {1u, 2u, 9u, 10u, 11u, 99u, 100u, 101u, 1000u}) {
        CalcEngine engine;
        // Set by hand, so that a name can be tried without compiling a set of that size.
        engine.expressionCount = n;
        for (int round = 0; round < 3000; ++round) {
            // Every second token surely begins with y, which makes real names frequent among the
            // random ones.
            std::string token = round % 2 ? "y" : "";
            const std::size_t length = 1 + random() % 5;
            for (std::size_t i = 0; i < length; ++i)
                token += alphabet[random() % alphabet.size()];
            int element = 0, yIndex = -1, expectedIndex = -1;
            // The engine gets its own copy; the token is lowered separately below, so the
            // expectation does not depend on what the engine does to its string.
            std::string lowered = token;
            const bool found = engine.matchVariable(element, yIndex, lowered);
            std::replace(token.begin(), token.end(), 'Y', 'y');
            const bool expected = token == "x" || literalY(token, n, expectedIndex);
            ASSERT_EQ(found, expected) << token << " with N = " << n;
            // "x" is a variable too but has no index, so it is left out here.
            if (found && token != "x") {
                EXPECT_EQ(element, E::elementY);
                EXPECT_EQ(yIndex, expectedIndex) << token;
            }
        }
    }
}

struct YNameCase {
    const char* name;
    const char* token;
    std::uint32_t n;
    int yIndex;  // -1: no variable
};

class DependentVariableName : public testing::TestWithParam<YNameCase> {};

// Takes its expected indices from the table, because writing out the names would take too long for
// a set size of 4294967295.
TEST_P(DependentVariableName, IsReadFromItsDigits)
{
    const YNameCase& c = GetParam();
    CalcEngine engine;
    engine.expressionCount = c.n;
    int element = 0, yIndex = -1;
    std::string token = c.token;
    EXPECT_EQ(engine.matchVariable(element, yIndex, token), c.yIndex >= 0);
    if (c.yIndex >= 0) {
        EXPECT_EQ(element, E::elementY);
        EXPECT_EQ(yIndex, c.yIndex);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, DependentVariableName,
                         testing::Values(YNameCase{"first", "y1", 1, 0}, YNameCase{"last", "Y8000", 8000, 7999},
                                         YNameCase{"beyondTheSet", "y8001", 8000, -1},
                                         YNameCase{"zero", "y0", 8000, -1}, YNameCase{"leadingZero", "y01", 8000, -1},
                                         YNameCase{"noNumber", "y", 8000, -1},
                                         YNameCase{"beyondTheLargestNumber", "y4294967296", 4294967295u, -1},
                                         YNameCase{"elevenDigits", "y10000000001", 4294967295u, -1},
                                         YNameCase{"signedNumber", "y+1", 8000, -1},
                                         YNameCase{"point", "y1.", 8000, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A set of many equations, each naming its neighbours, with errors at its end.
TEST(DependentVariableNames, ManyEquationsCompileWithTheirIndices)
{
    constexpr std::uint32_t n = 8000;
    std::vector<std::string> texts;
    for (std::uint32_t k = 1; k <= n; ++k) {
        // Equation 1 reads "y2-y1" and equation 8000 reads "y1-y8000", as 8000 % 8000 + 1 is 1.
        texts.push_back("y" + std::to_string(k % n + 1) + "-y" + std::to_string(k));
    }
    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeSolveOde, pointers), E::resultOk);
    for (std::uint32_t k = 0; k < n; ++k) {
        // With k counting from 0, the last equation, k = 7999, must have the indices 0 and 7999.
        ASSERT_EQ(engine.yRef[k][0].yIndex, static_cast<std::int32_t>((k + 1) % n));
        ASSERT_EQ(engine.yRef[k][1].yIndex, static_cast<std::int32_t>(k));
    }
    CalcEngine beyond;
    // The error sits in the last expression, behind 7999 good ones. The text has eight characters,
    // so a read position of 8 means that the unknown name was read to its end.
    pointers.back() = "y1+y8001";
    EXPECT_EQ(compileSet(beyond, E::modeSolveOde, pointers), E::errorUnknownExpression);
    EXPECT_EQ(beyond.readPos, 8u);
}

}  // namespace
