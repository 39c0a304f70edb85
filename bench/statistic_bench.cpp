/*
 * Times the engine's statistics on lists of 1000, 10000 and 100000 values. The engine case parses
 * the list text and computes the figures in each pass, while the native case only copies and sorts
 * the numbers. Both read one shared Statistic that prepare fills through the check, so the timed
 * loops need the check to have run.
 */
#include "bench/agreement.h"
#include "bench/cases.h"
#include "engine/CalcEngine.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

struct Statistic {
    std::vector<double> values;
    std::string list;
    CalcEngine engine;
};

struct Figures {
    double mean, sd, min, max;
    double median[2];
    std::uint32_t count;
    int odd;
};

// Values of six digits: many ties in the large lists, as in measured data.
void makeList(Statistic& s, std::size_t count)
{
    // The size is the seed, so repeated runs of the program work on the same list for a given
    // size.
    std::mt19937_64 generator(count);
    std::uniform_int_distribution<int> digits(0, 999999);
    for (std::size_t i = 0; i < count; ++i) {
        char item[16];
        const int number = digits(generator);
        // Two decimals made from an integer: 123456 becomes 1234.56 and 5 becomes 0.05.
        std::snprintf(item, sizeof item, "%d.%02d", number / 100, number % 100);
        if (i)
            s.list += ", ";
        s.list += item;
        // Read back from the printed text, so both sides start from the same decimal digits.
        s.values.push_back(std::stod(item));
    }
}

Figures byEngine(CalcEngine& engine, const std::string& list)
{
    Figures f{};
    engine.variableMode = CalcEngine::modeStatistic;
    engine.expressionCount = 1;
    // After a failed parse the figures stay zero, and the count of 0 then differs from the one
    // prepare expects.
    if (engine.parseDataList(list.c_str()) != CalcEngine::resultOk)
        return f;
    engine.computeStatistics(&f.mean, &f.sd, &f.min, &f.max, f.median, &f.count, &f.odd);
    return f;
}

// Takes the list by value, so the shared values stay unsorted for the next pass.
std::vector<double> sorted(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// The middle values as values: which of equal ones stands first is the engine's own rule.
std::string prepare(Statistic& s, std::size_t count)
{
    makeList(s, count);
    const Figures f = byEngine(s.engine, s.list);
    const std::vector<double> order = sorted(s.values);
    const std::size_t middle = count / 2;
    std::vector<double> engine{f.min, f.max, static_cast<double>(f.count), f.median[0]};
    std::vector<double> native{order.front(), order.back(), static_cast<double>(count), order[middle]};
    // An even count has two middle values, for 1000 order[499] and order[500]; the engine's pair
    // is put in ascending order before comparing.
    if (count % 2 == 0) {
        engine = {f.min, f.max, static_cast<double>(f.count), std::min(f.median[0], f.median[1]),
                  std::max(f.median[0], f.median[1])};
        native = {order.front(), order.back(), static_cast<double>(count), order[middle - 1], order[middle]};
    }
    return disagreement("std::sort", engine, native, Match::exact);
}

}  // namespace

void registerStatisticCases()
{
    for (const std::size_t count : {1000u, 10000u, 100000u}) {
        const auto s = std::make_shared<Statistic>();
        const auto check = std::make_shared<CaseCheck>([s, count] { return prepare(*s, count); });
        const std::string name = "statistic/" + std::to_string(count) + "-values/";
        registerTimed(name + "engine", check, [s](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(byEngine(s->engine, s->list));
        })->Unit(benchmark::kMillisecond);
        registerTimed(name + "native", check, [s](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(sorted(s->values));
        })->Unit(benchmark::kMillisecond);
    }
}
