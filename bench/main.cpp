#include "bench/cases.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The edit window cases need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerEvaluationCases();
    registerIntegrationCases();
    registerOdeCases();
    registerCompileCases();
    registerStatisticCases();
    registerEditCases();
    benchmark::RunSpecifiedBenchmarks();
    // The cases hold windows, which must go before the application.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::Shutdown();
    return 0;
}
