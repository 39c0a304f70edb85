/*
 * Checks the way from a comma-separated list to its figures: parseDataList reads the items into
 * the engine, and computeStatistics writes the results through its pointers and leaves no table
 * behind. A rejected list leaves none either, and readPos then tells where reading stopped.
 * Infinities and the largest finite double appear as items and have to come out as ordinary
 * values.
 */
#include "engine/CalcEngine.h"
#include "tests/support/engine_leftovers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using E = CalcEngine;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double largest = 1.7976931348623157e+308;

struct Statistics {
    double mean = -99.0;
    double sd = -99.0;
    double min = -99.0;
    double max = -99.0;
    // An odd count fills only the first entry; the -99 remaining in the second shows that it was
    // not written.
    double median[2] = {-99.0, -99.0};
    std::uint32_t count = 0;
    int oddCount = -1;
};

void expectSame(double actual, double expected)
{
    // NaN is unequal to itself, so an expected NaN needs a test of its own.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else {
        EXPECT_EQ(actual, expected);
    }
}

struct StatisticCase {
    const char* name;
    const char* list;
    Statistics expected;
};

class StatisticsOfList : public testing::TestWithParam<StatisticCase> {};

TEST_P(StatisticsOfList, GivesEveryFigureAndFreesTheList)
{
    const StatisticCase& c = GetParam();
    CalcEngine engine;
    engine.variableMode = E::modeStatistic;
    engine.expressionCount = 1;
    ASSERT_EQ(engine.parseDataList(c.list), E::resultOk);
    Statistics s;
    engine.computeStatistics(&s.mean, &s.sd, &s.min, &s.max, s.median, &s.count, &s.oddCount);
    const Statistics& e = c.expected;
    expectSame(s.mean, e.mean);
    expectSame(s.sd, e.sd);
    EXPECT_EQ(s.min, e.min);
    EXPECT_EQ(s.max, e.max);
    EXPECT_EQ(s.median[0], e.median[0]);
    EXPECT_EQ(s.median[1], e.median[1]);
    EXPECT_EQ(s.count, e.count);
    EXPECT_EQ(s.oddCount, e.oddCount);
    // The calculation uses up the list; further figures need a list parsed anew.
    EXPECT_EQ(tableLeftovers(engine), "");
}

// The deviation divides by n - 1: for 1 to 5 it is sqrt(10 / 4) = 1.5811, and a single value gives
// 0 instead of 0 / 0. An even count reports its two middle values in list order, 3 then 2 for 4,
// 1, 3, 2. Among equal extremes the first one goes: taking a smallest and a largest from
// 3,1,3,1,2,3 leaves 3,1,2,3 and then 2,3, whereas removing the last ones would end with 3,2.
INSTANTIATE_TEST_SUITE_P(
    Lists, StatisticsOfList,
    testing::Values(
        StatisticCase{"oddCount", "1,2,3,4,5", {3, 1.5811388300841898, 1, 5, {3, -99}, 5, 1}},
        StatisticCase{"evenCountMedianInListOrder", "4, 1, 3, 2", {2.5, 1.2909944487358056, 1, 4, {3, 2}, 4, 0}},
        StatisticCase{"negatives", "-5, -1, -3", {-3, 2, -5, -1, {-3, -99}, 3, 1}},
        StatisticCase{"oneValue", "7", {7, 0, 7, 7, {7, -99}, 1, 1}},
        StatisticCase{"twoEqual", "2, 2", {2, 0, 2, 2, {2, 2}, 2, 0}},
        StatisticCase{"allEqual", "5,5,5", {5, 0, 5, 5, {5, -99}, 3, 1}},
        StatisticCase{"blanksInsideItem", "1 2, 3", {7.5, 6.3639610306789276, 3, 12, {12, 3}, 2, 0}},
        StatisticCase{"firstOfEqualExtremesRemoved", "3,1,3,1,2,3", {13.0 / 6, 0.983192080250175, 1, 3, {2, 3}, 6, 0}},
        StatisticCase{"infinityIsLargest", "1e999, 1, 2", {inf, NAN, 1, inf, {2, -99}, 3, 1}},
        StatisticCase{"minusInfinityIsSmallest", "-1e999, -1e999, 3", {-inf, NAN, -inf, 3, {-inf, -99}, 3, 1}},
        StatisticCase{"onlyMinusInfinity", "-1e999", {-inf, 0, -inf, -inf, {-inf, -99}, 1, 1}},
        StatisticCase{"infinitiesBothSides", "1e999, 4, -1e999, 5", {NAN, NAN, -inf, inf, {4, 5}, 4, 0}},
        StatisticCase{"largestFiniteIsAValue",
                      "1.7976931348623157e+308, 1, 2",
                      {largest / 3, inf, 1, largest, {2, -99}, 3, 1}},
        StatisticCase{"largestFiniteIsTheMedian",
                      "1.7976931348623157e+308, 1e999, -1e999",
                      {NAN, NAN, -inf, inf, {largest, -99}, 3, 1}},
        StatisticCase{"negativeOfLargestIsAValue",
                      "-1.7976931348623157e+308, 5",
                      {-largest / 2, inf, -largest, 5, {-largest, 5}, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ListErrorCase {
    const char* name;
    const char* list;
    std::uint32_t readPos;
};

class DataListErrors : public testing::TestWithParam<ListErrorCase> {};

TEST_P(DataListErrors, RejectTheItemAtItsClosingCommaAndFreeTheList)
{
    CalcEngine engine;
    engine.variableMode = E::modeStatistic;
    engine.expressionCount = 1;
    EXPECT_EQ(engine.parseDataList(GetParam().list), E::errorStatisticValue);
    EXPECT_EQ(engine.readPos, GetParam().readPos);
    EXPECT_EQ(tableLeftovers(engine), "");
}

// An item is judged once its comma or the end of the text is reached, so readPos marks that place
// and not the wrong character: in 1, 2*3, 4 the star is at 4, but readPos is 6.
INSTANTIATE_TEST_SUITE_P(
    Lists, DataListErrors,
    testing::Values(ListErrorCase{"emptyItemInside", "1,,2", 2}, ListErrorCase{"emptyItemAtEnd", "1,2,", 4},
                    ListErrorCase{"emptyItemAtStart", ",1", 0}, ListErrorCase{"letterInLastItem", "1, 2, x", 7},
                    ListErrorCase{"operatorInItem", "1, 2*3, 4", 6}, ListErrorCase{"emptyList", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataList, ItemsOfAnyLengthAreReadWhole)
{
    const std::string digits(40, '1');
    const std::string list = "2," + digits + ",3";
    CalcEngine engine;
    ASSERT_EQ(engine.parseDataList(list.c_str()), E::resultOk);
    Statistics s;
    engine.computeStatistics(&s.mean, &s.sd, &s.min, &s.max, s.median, &s.count, &s.oddCount);
    EXPECT_EQ(s.max, std::stod(digits));
    EXPECT_EQ(s.count, 3u);

    const std::string notANumber = "2," + digits + "x";
    // The engine takes another list because the figures above have used up the first.
    EXPECT_EQ(engine.parseDataList(notANumber.c_str()), E::errorStatisticValue);
    // The faulty item is the last one, so reading stops at the end of the text, 2 + 40 + 1 = 43.
    EXPECT_EQ(engine.readPos, notANumber.size());
}

}  // namespace
