#include "app/CalcWindow.h"
#include "commands/IntegrationDialog.h"
#include "commands/engine_use.h"
#include "commands/result_lines.h"

#include <memory>

namespace {

constexpr std::uint32_t pointLimit = 500000;

}  // namespace

IBase::Boolean CalcWindow::integrationCommand()
{
    const std::optional<InputLine> input = compileCursorLine(modeIntegration, integrationCutMarks);
    if (!input)
        return true;
    IString xStart("0.0"), xEnd("0.0"), tolerance("1.0e-5");
    const auto dialog = std::make_unique<IntegrationDialog>(&xStart, &xEnd, &tolerance, this);
    if (!parametersAccepted(*dialog))
        return true;

    const double a = xStart.asDouble();
    const double b = xEnd.asDouble();
    const double eps = tolerance.asDouble();
    double integral = 0.0, accuracy = 0.0;
    integrate(a, b, eps, pointLimit, &integral, &accuracy);

    ResultLines lines(editControl, input->number);
    lines.write(input->text);
    lines.write("| Integration of function above with the input values: x1=" + IString(a) + ", x2=" + IString(b)
                + ", fractional accuracy=" + IString(eps) + " give");
    lines.write("| Integral=" + IString(integral) + ", accuracy=" + IString(accuracy));
    lines.writeSeparator();
    lines.removeInputLine();
    leaveEngineEmpty(*this);
    return true;
}
