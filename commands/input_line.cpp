/*
 * Takes a one-expression command from its cursor line to a compiled engine, then through its
 * parameter dialog. When a step fails, the user has been told or has cancelled, so the caller
 * simply returns. After a successful compile the caller must finish with leaveEngineEmpty; the
 * failing paths here do that themselves.
 */
#include "commands/input_line.h"
#include "commands/error_reports.h"
#include "engine/expression_set.h"
#include "platform/DialogButtons.h"
#include "platform/IFrameWindow.h"
#include "platform/IMultiLineEdit.h"

std::optional<InputLine> readCursorLine(const CommandContext& context, CalcEngine::VariableMode mode,
                                        std::span<const char* const> cutMarks)
{
    const unsigned long line = context.edit.cursorLinePosition();
    context.engine.variableMode = mode;
    context.engine.expressionCount = 1;
    const IString text = inputText(context.edit.text(line), cutMarks);
    // A result line such as "| Integral=2" is cut at its first character and ends up here.
    if (text.length() == 0) {
        reportMissingExpression();
        return std::nullopt;
    }
    return InputLine{line, text};
}

std::optional<InputLine> compileCursorLine(const CommandContext& context, CalcEngine::VariableMode mode,
                                           std::span<const char* const> cutMarks)
{
    std::optional<InputLine> input = readCursorLine(context, mode, cutMarks);
    if (!input)
        return std::nullopt;
    const int result = context.engine.compile(input->text.c_str());
    if (result < 0) {
        // The report takes readPos before the engine is emptied.
        reportExpressionError(context.edit, input->number, result, context.engine.readPos);
        leaveEngineEmpty(context.engine);
        return std::nullopt;
    }
    return input;
}

bool parametersAccepted(const CommandContext& context, IFrameWindow& dialog)
{
    if (dialog.showModally() != dialogCancelled)
        return true;
    leaveEngineEmpty(context.engine);
    return false;
}
