#pragma once
// How a command of one expression reads its cursor line and its parameters.

#include "commands/CommandContext.h"
#include "commands/command_input.h"
#include "engine/CalcEngine.h"

#include <optional>
#include <span>

// The cursor line and its input text for a command of one expression in
// this mode; nothing after the "Missing expression" report.
std::optional<InputLine> readCursorLine(const CommandContext& context, CalcEngine::VariableMode mode,
                                        std::span<const char* const> cutMarks);
// The same, compiled; nothing also after the error report, with the engine left empty.
std::optional<InputLine> compileCursorLine(const CommandContext& context, CalcEngine::VariableMode mode,
                                           std::span<const char* const> cutMarks);
// Runs the parameter dialog; false after Cancel, with the engine left empty.
bool parametersAccepted(const CommandContext& context, IFrameWindow& dialog);
