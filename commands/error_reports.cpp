#include "commands/error_reports.h"
#include "commands/command_input.h"
#include "engine/CalcEngine.h"
#include "platform/DesktopMessage.h"
#include "platform/IMultiLineEdit.h"
#include "platform/IRange.h"

namespace {

struct ErrorRule {
    const char* message;
    long placeFromReadPos;  // the error place is readPos plus this
    const char* stopCharacters;
    long firstFromStop = 0;  // the selection starts this far from the stop character found
};

const ErrorRule& errorRule(int resultCode)
{
    static const ErrorRule unknownExpression{"Unknown expression", -1, "()*/+-^"};
    static const ErrorRule variableNotAllowed{"Variable not allowed for issued command", -2, "()*/+-^"};
    static const ErrorRule statisticValue{"Expression not accepted in statistical operation", 0, ",()*/+-^", -1};
    static const ErrorRule otherError{"", 0, "()*/+-^"};
    switch (resultCode) {
    case CalcEngine::errorUnknownExpression:
        return unknownExpression;
    case CalcEngine::errorVariableNotAllowed:
        return variableNotAllowed;
    case CalcEngine::errorStatisticValue:
        return statisticValue;
    default:
        return otherError;
    }
}

}  // namespace

void reportMissingExpression() { showDesktopMessage("Nothing to do", "Missing expression"); }

void reportExpressionError(IMultiLineEdit& editControl, unsigned long lineNumber, int resultCode,
                           std::uint32_t errorReadPos)
{
    const ErrorRule& rule = errorRule(resultCode);
    const IString line = editControl.text(lineNumber);
    const IString input = IString(line).stripLeading(inputBlanks);
    const long lead = long(line.length() - input.length());
    const long place = long(errorReadPos) + rule.placeFromReadPos;

    editControl.setCursorLinePosition(lineNumber);
    showDesktopMessage("Error Message", rule.message);
    // An input that begins with an operator has its error place before the
    // input: nothing is selected and the cursor stays at the start of the line.
    if (place < 0)
        return;

    const long lineStart = editControl.cursorPosition();
    long first = long(input.lastIndexOfAnyOf(rule.stopCharacters, place));
    if (first > 0)
        first += rule.firstFromStop;
    editControl.selectRange(IRange(lineStart + lead + first, lineStart + lead + place));
}
