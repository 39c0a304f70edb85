/*
 * Looks for a zero of the expression on the cursor line and replaces that line with a report.
 * Compiling comes before the dialog, so a bad expression is reported before any parameter is asked
 * for. The compiled form stays in the engine for findZero, and both a Cancel and the normal end
 * empty it.
 */
#include "commands/ResultLines.h"
#include "commands/ZeroFindDialog.h"
#include "commands/calculation_commands.h"
#include "commands/input_line.h"
#include "engine/expression_set.h"

#include <memory>

void findZeroCommand(const CommandContext& context)
{
    const std::optional<InputLine> input = compileCursorLine(context, CalcEngine::modeFindZero, resultCutMarks);
    if (!input)
        return;
    IString x1Text("0.0"), x2Text("0.0"), toleranceText("1.0e-5");
    const auto dialog = std::make_unique<ZeroFindDialog>(&x1Text, &x2Text, &toleranceText, &context.owner);
    if (!parametersAccepted(context, *dialog))
        return;

    const double x1 = x1Text.asDouble();
    const double x2 = x2Text.asDouble();
    const double eps = toleranceText.asDouble();
    double x = 0.0, y = 0.0;
    const bool found = context.engine.findZero(x1, x2, eps, &x, &y) == CalcEngine::resultOk;

    ResultLines lines(context.edit, input->number);
    if (found) {
        // A solved line can be run again: the cut at " =" turns "x^2-4 = 0" back into "x^2-4", so
        // " = 0" is written once and does not pile up.
        lines.write(input->text + " = 0");
        lines.write("| A solution of the function above with the input values:  x1=" + IString(x1)
                    + ", x2=" + IString(x2) + ", desired accuracy=" + IString(eps) + " is");
        lines.write("| x=" + IString(x) + ", y=" + IString(y));
    } else {
        lines.write(input->text);
        lines.write("| The input values: x1=" + IString(x1) + " and x2=" + IString(x2)
                    + " gives same sign in entered function.");
        lines.write("| Give new input values for at least one of those x-values, please.");
    }
    lines.writeSeparator();
    lines.removeInputLine();
    leaveEngineEmpty(context.engine);
}
