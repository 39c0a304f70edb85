#include "app/CalcWindow.h"
#include "commands/engine_use.h"
#include "commands/result_lines.h"
#include "engine/double_limits.h"

IBase::Boolean CalcWindow::calculateCommand()
{
    const std::optional<InputLine> input = compileCursorLine(modeCalculate, calculateCutMarks);
    if (!input)
        return true;
    // No variable compiles in this mode, so x takes no part in the value.
    lastResult = evaluate(largestFinite);

    ResultLines lines(editControl, input->number);
    lines.write(input->text + " = " + IString(lastResult));
    lines.moveCursorBelow();
    lines.removeInputLine();
    leaveEngineEmpty(*this);
    return true;
}
