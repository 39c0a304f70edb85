#pragma once
// The cases of the benchmark program, each registering its timed loops.

void registerEvaluationCases();
void registerIntegrationCases();
void registerOdeCases();
void registerCompileCases();
void registerStatisticCases();
void registerEditCases();
