#pragma once
// Every case first checks that the engine, muparser and native code agree on the
// value; only a case that agrees reports times.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// exact: the same arithmetic, so the same bits. close: the other rounds its own
// way (muparser multiplies out small powers and folds constants), so to a
// relative 1e-12.
enum class Match { exact, close };

// Empty when the values agree; otherwise a line that names the first that does not.
std::string disagreement(const std::string& other, const std::vector<double>& engine, const std::vector<double>& values,
                         Match match);

// The check of one case, made when the first of its benchmarks runs; it also
// prepares what the timed loops use.
class CaseCheck {
public:
    explicit CaseCheck(std::function<std::string()> check);
    const std::string& verdict();

private:
    std::function<std::string()> check;
    std::optional<std::string> result;
};

// Registers one timed loop as "case/subject/variant"; when its case's check
// failed, the benchmark reports the disagreement instead of a time.
benchmark::internal::Benchmark* registerTimed(const std::string& name, std::shared_ptr<CaseCheck> check,
                                              std::function<void(benchmark::State&)> loop);
