#include "app/CalcWindow.h"
#include "commands/DialogFields.h"
#include "commands/engine_use.h"

std::optional<InputLine> CalcWindow::readCursorLine(VariableMode mode, std::span<const char* const> cutMarks)
{
    const unsigned long line = editControl.cursorLinePosition();
    variableMode = mode;
    expressionCount = 1;
    const IString text = inputText(editControl.text(line), cutMarks);
    if (text.length() == 0) {
        reportMissingExpression();
        return std::nullopt;
    }
    return InputLine{line, text};
}

std::optional<InputLine> CalcWindow::compileCursorLine(VariableMode mode, std::span<const char* const> cutMarks)
{
    std::optional<InputLine> input = readCursorLine(mode, cutMarks);
    if (!input)
        return std::nullopt;
    const int result = compile(input->text.c_str());
    if (result < 0) {
        reportExpressionError(input->number, result);
        leaveEngineEmpty(*this);
        return std::nullopt;
    }
    return input;
}

bool CalcWindow::parametersAccepted(IFrameWindow& dialog)
{
    if (dialog.showModally() != dialogCancelled)
        return true;
    leaveEngineEmpty(*this);
    return false;
}
