#pragma once
// The two limits of double that the methods use by value.

inline constexpr double smallestNormal = 2.2250738585072014e-308;
inline constexpr double largestFinite = 1.7976931348623157e+308;
