/*
 * Runs an ODE solution and an integration with a zero search first one after the other, then on
 * two threads at once, and expects exactly the same doubles both times. Each function builds, uses
 * and releases its own CalcEngine, so the threads share no engine object, and a difference would
 * point to state kept outside the objects.
 */
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <thread>

namespace {

using E = CalcEngine;

// Solve ODE runs an engine of its own on its thread, beside the commands on the main thread.
std::array<double, 2> solveOde()
{
    CalcEngine engine;
    EXPECT_EQ(compileSet(engine, E::modeSolveOde, {"fac(y2)-erf(y1)", "sin(x)*fac(y1)-y2"}), E::resultOk);
    std::array<double, 2> y{0.5, 1.5};
    std::uint32_t loops = 0;
    engine.solveOdeSystem(0.0, 20.0, y.data(), 1.0e-12, 1.0e-5, &loops);
    engine.releaseExpressions();
    engine.releaseTables();
    return y;
}

std::array<double, 2> integrateAndFindZero()
{
    CalcEngine engine;
    EXPECT_EQ(compileSet(engine, E::modeIntegration, {"fac(x)*cos(x)-erf(x)"}), E::resultOk);
    std::array<double, 2> values{};
    double error = 0.0;
    engine.integrate(0.0, 5.0, 0.0, 500000, &values[0], &error);
    EXPECT_EQ(engine.findZero(0.0, 100.0, 0.0, &values[1], &error), 1);
    engine.releaseExpressions();
    engine.releaseTables();
    return values;
}

TEST(EngineThreads, TwoEnginesOnTwoThreadsGiveTheValuesOfOneThread)
{
    const std::array<double, 2> odeAlone = solveOde();
    const std::array<double, 2> mainAlone = integrateAndFindZero();

    std::array<double, 2> odeBeside{};
    std::thread ode([&odeBeside] { odeBeside = solveOde(); });
    const std::array<double, 2> mainBeside = integrateAndFindZero();
    // The join has to come before odeBeside is read: it ends the other thread's writing, without
    // which the comparison would be a data race.
    ode.join();

    EXPECT_EQ(odeBeside, odeAlone);
    EXPECT_EQ(mainBeside, mainAlone);
}

}  // namespace
