#include "app/CalcWindow.h"
#include "commands/command_input.h"
#include "commands/engine_use.h"
#include "commands/result_lines.h"
#include "engine/double_limits.h"

IBase::Boolean CalcWindow::calculateCommand()
{
    const unsigned long line = editControl.cursorLinePosition();
    variableMode = modeCalculate;
    expressionCount = 1;
    const IString expression = inputText(editControl.text(line), calculateCutMarks);
    if (expression.length() == 0) {
        reportMissingExpression();
        return true;
    }

    const int result = compile(expression.c_str());
    if (result < 0) {
        reportExpressionError(line, result);
        leaveEngineEmpty(*this);
        return true;
    }
    // No variable compiles in this mode, so x takes no part in the value.
    lastResult = evaluate(largestFinite);

    ResultLines lines(editControl, line);
    lines.write(expression + " = " + IString(lastResult));
    lines.moveCursorBelow();
    lines.removeInputLine();
    leaveEngineEmpty(*this);
    return true;
}
