// The input is a data list up to its first zero byte, parsed and, when it is a
// list, reduced to its statistics; the engine must hold no list afterwards.

#include "engine/CalcEngine.h"
#include "tests/fuzz/require.h"
#include "tests/support/engine_leftovers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using E = CalcEngine;

// Expects a list that parsed without error, and checks relations that hold for whatever values the
// fuzzer made.
void requireStatisticsInRange(CalcEngine& engine, const std::string& text)
{
    double mean = 0.0;
    double sd = 0.0;
    double min = 0.0;
    double max = 0.0;
    double median[2] = {};
    std::uint32_t count = 0;
    int oddCount = 0;
    engine.computeStatistics(&mean, &sd, &min, &max, median, &count, &oddCount);
    // Counts up to the first zero byte, where the parser's C string ends too. Items are commas
    // plus one: "4,5,6" has two commas and gives 3.
    const auto items = std::count(text.c_str(), text.c_str() + std::strlen(text.c_str()), ',') + 1;
    require(count == static_cast<std::uint32_t>(items), "every item is a value");
    require(oddCount == static_cast<int>(count % 2), "the odd flag follows the count");
    require(min <= median[0] && median[0] <= max, "the median lies between the extremes");
    // The second middle value is checked only for an even count.
    require(oddCount || (min <= median[1] && median[1] <= max), "both middle values lie between the extremes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CalcEngine engine;
    engine.variableMode = E::modeStatistic;
    engine.expressionCount = 1;
    const int result = engine.parseDataList(text.c_str());
    if (result == E::resultOk) {
        requireStatisticsInRange(engine, text);
    } else {
        require(result == E::errorStatisticValue, "the parser gives one of its result codes");
        // Equality is allowed, as an error may be found at the very end of the text.
        require(engine.readPos <= std::strlen(text.c_str()), "the error place lies in the text");
    }
    // Nothing here releases the list, so parsing must have freed it on failure and the statistics
    // on success.
    require(tableLeftovers(engine).empty(), "the list is freed");
    return 0;
}
