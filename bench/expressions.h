#pragma once
// The expressions of the benchmarks, as text for the engine and muparser and as
// native functions that do the same arithmetic in the same order.

#include <cmath>

namespace bench {

// GCC turns pow(x, 2.0) into x * x, which rounds differently from the library's
// pow that the engine calls; an exponent read from memory keeps the call.
inline double two = 2.0;

inline double square(double x) { return std::pow(x, two); }

inline double dampedSine(double x) { return std::sin(x) * std::exp(-x / 10) + std::sqrt(x); }

inline double polynomial(double x)
{
    return 1.0 + 2.0 * x + 3.0 * std::pow(x, two) + 4.0 * std::pow(x, 3.0) + 5.0 * std::pow(x, 4.0)
           + 6.0 * std::pow(x, 5.0) + 7.0 * std::pow(x, 6.0) + 8.0 * std::pow(x, 7.0) + 9.0 * std::pow(x, 8.0)
           + 10.0 * std::pow(x, 9.0) + 11.0 * std::pow(x, 10.0);
}

constexpr const char* squareText = "x^2";
constexpr const char* dampedSineText = "sin(x)*exp(-x/10)+sqrt(x)";
constexpr const char* polynomialText = "1+2*x+3*x^2+4*x^3+5*x^4+6*x^5+7*x^6+8*x^7+9*x^8+10*x^9+11*x^10";

// Only + - * / and parentheses, so that one text serves as C++ and as the expression.
// Its spelling is the expression text, so the formatter keeps off it.
// clang-format off
#define BENCH_SIXTY_OPERATORS                                                                    \
    (x + 1.5) * (x - 0.25) / (x + 3.0) + x * 0.75 - x / 7.0 + (2.5 - x) * (x + 0.125) / 4.0 -   \
        (x * x - 1.0) / (x + 8.0) + 0.5 * x * (x - 2.0) - (x + 0.3) / (x * 1.7 + 2.2) +         \
        (x - 0.6) * 0.9 * (x + 1.1) / (x + 5.0) - x * 0.05 * (x - 3.3) +                         \
        (1.25 + x) / (2.75 + x * 0.5) - (x - 4.0) * (x + 4.0) / 16.0 + x / (x + 0.01) -          \
        0.875 * (x - 0.5) * (x + 0.5) / (x * x + 1.0)
// clang-format on
#define BENCH_TEXT(expression) BENCH_TEXT_OF(expression)
#define BENCH_TEXT_OF(expression) #expression

inline double sixtyOperators(double x) { return BENCH_SIXTY_OPERATORS; }

constexpr const char* sixtyOperatorsText = BENCH_TEXT(BENCH_SIXTY_OPERATORS);

}  // namespace bench
