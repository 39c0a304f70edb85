#include "engine/CalcEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The median by elimination: each pass searches the whole list and removes the
// first of its largest and the first of its smallest values left; after
// (n - 1) / 2 passes (n / 2 - 1 for an even count) the first value left is the
// median, or with the last value left its pair. The reference that the engine's
// median must equal. Removed places are flagged, so the largest finite double
// and the infinities are values like any other.
std::vector<double> literalMedian(const std::vector<double>& values)
{
    const std::size_t n = values.size();
    const std::size_t passes = n % 2 ? (n - 1) / 2 : n / 2 - 1;
    std::vector<bool> removed(n, false);
    for (std::size_t pass = 0; pass < passes; ++pass) {
        std::size_t top = n;
        std::size_t bottom = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (removed[i])
                continue;
            if (top == n || values[i] > values[top])
                top = i;
            if (bottom == n || values[i] < values[bottom])
                bottom = i;
        }
        removed[top] = true;
        removed[bottom] = true;
    }
    std::size_t first = 0;
    while (removed[first])
        ++first;
    if (n % 2)
        return {values[first]};
    std::size_t last = n - 1;
    while (removed[last])
        --last;
    return {values[first], values[last]};
}

struct Item {
    const char* text;
    double value;
};

// Few distinct values, so that the lists are full of ties; zero with both signs,
// the largest finite doubles and the infinities among them.
const std::array<Item, 12> pool{{
    {"1", 1.0},
    {"2", 2.0},
    {"3", 3.0},
    {"-1", -1.0},
    {"0", 0.0},
    {"-0", -0.0},
    {"2.5", 2.5},
    {"1e999", HUGE_VAL},
    {"-1e999", -HUGE_VAL},
    {"1.7976931348623157e+308", 1.7976931348623157e+308},
    {"-1.7976931348623157e+308", -1.7976931348623157e+308},
    {"7", 7.0},
}};

std::vector<double> engineMedian(const std::string& list, std::size_t count)
{
    CalcEngine engine;
    engine.variableMode = CalcEngine::modeStatistic;
    engine.expressionCount = 1;
    EXPECT_EQ(engine.parseDataList(list.c_str()), CalcEngine::resultOk);
    double mean, sd, min, max;
    double median[2] = {-99.0, -99.0};
    std::uint32_t n = 0;
    int odd = -1;
    engine.computeStatistics(&mean, &sd, &min, &max, median, &n, &odd);
    if (count % 2) {
        EXPECT_EQ(median[1], -99.0) << "an odd count writes one entry";
        return {median[0]};
    }
    return {median[0], median[1]};
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(Median, EqualsTheLiteralEliminationOnRandomListsWithTies)
{
    std::mt19937_64 generator(108);
    for (int round = 0; round < 20000; ++round) {
        const std::size_t count = 1 + generator() % (round % 100 == 0 ? 600 : 24);
        const std::size_t kinds = 1 + generator() % pool.size();  // some lists of one value only
        std::vector<double> values;
        std::string list;
        for (std::size_t i = 0; i < count; ++i) {
            const Item& item = pool[generator() % kinds];
            list += (i ? "," : "") + std::string(item.text);
            values.push_back(item.value);
        }
        ASSERT_TRUE(sameBits(engineMedian(list, count), literalMedian(values))) << list;
    }
}

}  // namespace
