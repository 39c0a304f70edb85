#pragma once
// How a command takes its input text from the line at the cursor.

#include "platform/IString.h"

#include <array>
#include <span>

struct InputLine {
    unsigned long number;
    IString text;
};

// Stripped from both ends of an input line.
inline constexpr const char* inputBlanks = " \t\r";

// Calculate and Find Zero.
inline constexpr std::array<const char*, 2> resultCutMarks{" =", "|"};
inline constexpr std::array<const char*, 3> integrationCutMarks{" =", "|", "\r"};
// Statistic and the equation lines of Solve ODE.
inline constexpr std::array<const char*, 1> commentCutMark{"|"};

// The line stripped of inputBlanks at both ends, then cut before the first
// occurrence of each mark in turn; a cut does not strip again.
IString inputText(const IString& line, std::span<const char* const> cutMarks);
