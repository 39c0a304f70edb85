/*
 * Computes statistics of the data list on the cursor line and writes them below it. The list goes
 * through parseDataList instead of compile, so only the reading half of the shared input code is
 * used. A parse error is reported at its place in the line and nothing is written.
 */
#include "commands/ResultLines.h"
#include "commands/calculation_commands.h"
#include "commands/error_reports.h"
#include "commands/input_line.h"

void statisticCommand(const CommandContext& context)
{
    const std::optional<InputLine> input = readCursorLine(context, CalcEngine::modeStatistic, commentCutMark);
    if (!input)
        return;
    const int result = context.engine.parseDataList(input->text.c_str());
    if (result < 0) {
        reportExpressionError(context.edit, input->number, result, context.engine.readPos);
        return;
    }
    double mean = 0.0, sd = 0.0, min = 0.0, max = 0.0, median[2] = {0.0, 0.0};
    std::uint32_t count = 0;
    int oddCount = 0;
    context.engine.computeStatistics(&mean, &sd, &min, &max, median, &count, &oddCount);

    ResultLines lines = resultLinesBelow(context.edit, input->number);
    lines.write("| Meanvalue=" + IString(mean));
    lines.write("| Standard deviation = " + IString(sd));
    lines.write("| Minvalue=" + IString(min) + ", maxvalue=" + IString(max));
    lines.write("| Number of values = " + IString(static_cast<unsigned long>(count)));
    // An odd count has one middle value, held in median[0]; an even count fills both entries.
    if (oddCount) {
        lines.write("| Medianvalue = " + IString(median[0]));
    } else {
        lines.write("| An even number of values were found therefore two values are given as median:");
        lines.write("| median1 = " + IString(median[0]) + ", median2 = " + IString(median[1]));
    }
    // The input line stays, so removeInputLine must not follow: it would delete the user's text
    // below the results.
    lines.writeSeparator();
}
