/*
 * Counts heap allocations by replacing the global operator new, and checks that the engine's
 * calculations make none once an expression set is compiled. The tests compile first and then
 * measure a single call with allocationsDuring.
 */
#include "engine/CalcEngine.h"
#include "engine/expression_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// A plain counter, so the measured calls must stay on one thread.
std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size)
{
    // Array new ends up here too by default, so the storage of vectors and strings is counted.
    ++allocations;
    // malloc may return null for size 0, which would be taken for lack of memory, so one byte is
    // requested.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using E = CalcEngine;

template <typename Call>
std::size_t allocationsDuring(Call call)
{
    // Taking the difference leaves out what the test itself allocated before.
    const std::size_t before = allocations;
    call();
    return allocations - before;
}

// Compiling allocates, which shows that the count sees the engine's allocations.
TEST(Allocation, EvaluateAllocatesNothing)
{
    CalcEngine engine;
    const std::size_t compiling = allocationsDuring([&] {
        ASSERT_EQ(compileSet(engine, E::modeIntegration, {"-sin(x)^2+fac(x)*sqrt(x+1)/ln(x+2)"}), E::resultOk);
    });
    EXPECT_GT(compiling, 0u);
    EXPECT_EQ(allocationsDuring([&] { engine.evaluate(1.5); }), 0u);
}

TEST(Allocation, EvaluateSystemAllocatesNothing)
{
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeSolveOde, {"y2*x", "-y1+y2^2"}), E::resultOk);
    const double y[2] = {1.0, 2.0};
    double dy[2] = {};
    EXPECT_EQ(allocationsDuring([&] { engine.evaluateSystem(0.5, y, dy); }), 0u);
}

TEST(Allocation, IntegrationAndZeroFindingAllocateNothing)
{
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeFindZero, {"x^3-2*x-5"}), E::resultOk);
    double result = 0.0;
    double error = 0.0;
    // The set compiled for zero finding serves integrate as well. The cubic is -5 at 0 and 16 at
    // 3, so the interval encloses a zero.
    EXPECT_EQ(allocationsDuring([&] { engine.integrate(0.0, 3.0, 0.0, 500000, &result, &error); }), 0u);
    EXPECT_EQ(allocationsDuring([&] { engine.findZero(0.0, 3.0, 1.0e-12, &result, &error); }), 0u);
}

// The work arrays are allocated once a call; the passes allocate nothing.
TEST(Allocation, OdePassesAllocateNothing)
{
    CalcEngine engine;
    ASSERT_EQ(compileSet(engine, E::modeSolveOde, {"y2", "-y1"}), E::resultOk);
    std::uint32_t shortLoops = 0;
    std::uint32_t longLoops = 0;
    double y[2] = {1.0, 0.0};
    const std::size_t shortRun =
        allocationsDuring([&] { engine.solveOdeSystem(0.0, 1.0, y, 1.0e-5, 1.0e-5, &shortLoops); });
    const std::size_t longRun =
        allocationsDuring([&] { engine.solveOdeSystem(0.0, 50.0, y, 1.0e-9, 1.0e-5, &longLoops); });
    EXPECT_LT(shortLoops, longLoops);
    // Equal counts despite more loops show that the number of allocations does not grow with the
    // passes.
    EXPECT_EQ(shortRun, longRun);
}

}  // namespace
