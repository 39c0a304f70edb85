/*
 * Compares lists of values and lets a benchmark run its loop only after the check of its case has
 * passed. Benchmarks that share a CaseCheck share one run of the check, its verdict and whatever
 * it prepared. An empty string stands for agreement throughout.
 */
#include "bench/agreement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

bool sameBits(double a, double b)
{
    if (std::isnan(a) && std::isnan(b))
        return true;
    // Comparing bytes tells 0.0 from -0.0, while two NaNs have matched above whatever their bits.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool close(double a, double b)
{
    if (sameBits(a, b))
        return true;
    // The bound grows with the larger value: near 1000 it is 1e-9. For 0.0 and -0.0 it is 0, which
    // their difference of 0 still meets.
    return std::fabs(a - b) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace

std::string disagreement(const std::string& other, const std::vector<double>& engine, const std::vector<double>& values,
                         Match match)
{
    if (engine.size() != values.size())
        return other + " gives another number of values";
    for (std::size_t i = 0; i < engine.size(); ++i) {
        const bool agree = match == Match::exact ? sameBits(engine[i], values[i]) : close(engine[i], values[i]);
        if (agree)
            continue;
        char line[160];
        // 17 significant digits tell any two different doubles apart.
        std::snprintf(line, sizeof line, "value %zu: engine %.17g but %s %.17g", i, engine[i], other.c_str(),
                      values[i]);
        return line;
    }
    return {};
}

CaseCheck::CaseCheck(std::function<std::string()> check) : check(std::move(check)) {}

const std::string& CaseCheck::verdict()
{
    // Tests for a stored result, not for a text, because an empty verdict is a result too and must
    // not run the check again.
    if (!result)
        result = check();
    return *result;
}

benchmark::internal::Benchmark* registerTimed(const std::string& name, std::shared_ptr<CaseCheck> check,
                                              std::function<void(benchmark::State&)> loop)
{
    // Holds the check by shared pointer, since the benchmark runs long after this function has
    // returned.
    const auto timed = [check, loop](benchmark::State& state) {
        const std::string& verdict = check->verdict();
        if (!verdict.empty()) {
            state.SkipWithError(verdict.c_str());
            return;
        }
        loop(state);
    };
    // Other work on the machine only ever adds time, so the least of the
    // repetitions is the best estimate of the case's own time.
    const auto least = [](const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); };
    return benchmark::RegisterBenchmark(name.c_str(), timed)->ComputeStatistics("min", least);
}
