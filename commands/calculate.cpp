#include "commands/ResultLines.h"
#include "commands/calculation_commands.h"
#include "commands/input_line.h"
#include "engine/double_limits.h"
#include "engine/expression_set.h"

void calculateCommand(const CommandContext& context)
{
    const std::optional<InputLine> input = compileCursorLine(context, CalcEngine::modeCalculate, resultCutMarks);
    if (!input)
        return;
    // No variable compiles in this mode, so x takes no part in the value.
    context.lastResult = context.engine.evaluate(largestFinite);

    ResultLines lines(context.edit, input->number);
    lines.write(input->text + " = " + IString(context.lastResult));
    lines.moveCursorBelow();
    lines.removeInputLine();
    leaveEngineEmpty(context.engine);
}
