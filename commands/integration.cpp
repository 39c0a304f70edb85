/*
 * Integrates the expression on the cursor line between two limits and puts the report in place of
 * that line. The expression compiled at the start must stay in the engine until integrate has run.
 */
#include "commands/IntegrationDialog.h"
#include "commands/ResultLines.h"
#include "commands/calculation_commands.h"
#include "commands/input_line.h"
#include "engine/expression_set.h"

#include <memory>

namespace {

constexpr std::uint32_t pointLimit = 500000;

}  // namespace

void integrationCommand(const CommandContext& context)
{
    const std::optional<InputLine> input = compileCursorLine(context, CalcEngine::modeIntegration, integrationCutMarks);
    if (!input)
        return;
    IString xStart("0.0"), xEnd("0.0"), tolerance("1.0e-5");
    const auto dialog = std::make_unique<IntegrationDialog>(&xStart, &xEnd, &tolerance, &context.owner);
    if (!parametersAccepted(context, *dialog))
        return;

    const double a = xStart.asDouble();
    const double b = xEnd.asDouble();
    const double eps = tolerance.asDouble();
    double integral = 0.0, accuracy = 0.0;
    context.engine.integrate(a, b, eps, pointLimit, &integral, &accuracy);

    ResultLines lines(context.edit, input->number);
    // The old line is deleted below, so its text is written anew, without what the cut marks
    // removed.
    lines.write(input->text);
    lines.write("| Integration of function above with the input values: x1=" + IString(a) + ", x2=" + IString(b)
                + ", fractional accuracy=" + IString(eps) + " give");
    lines.write("| Integral=" + IString(integral) + ", accuracy=" + IString(accuracy));
    lines.writeSeparator();
    lines.removeInputLine();
    leaveEngineEmpty(context.engine);
}
