#pragma once
// How a command takes its input text from the line at the cursor.

#include "platform/IString.h"

#include <array>
#include <span>

// Stripped from both ends of an input line.
inline constexpr const char* inputBlanks = " \t\r";

inline constexpr std::array<const char*, 2> calculateCutMarks{" =", "|"};

// The line stripped of inputBlanks at both ends, then cut before the first
// occurrence of each mark in turn; a cut does not strip again.
IString inputText(const IString& line, std::span<const char* const> cutMarks);
