#include "bench/cases.h"

#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerEvaluationCases();
    registerIntegrationCases();
    registerOdeCases();
    registerCompileCases();
    registerStatisticCases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
