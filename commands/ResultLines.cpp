#include "commands/ResultLines.h"
#include "platform/IMultiLineEdit.h"

#include <algorithm>

namespace {

constexpr const char* separator = "|_______________________________________________________\n ";

}  // namespace

ResultLines::ResultLines(IMultiLineEdit& edit, unsigned long firstLine)
    : edit(edit), step(edit), nextLine(std::min(firstLine, edit.numberOfLines()))
{
}

void ResultLines::write(const IString& text)
{
    insertLine(text);
    ++nextLine;
}

void ResultLines::writeSeparator()
{
    insertLine(separator);
    nextLine += 2;
    edit.setCursorLinePosition(nextLine - 1);
}

// Below the last line there is no line to insert before: a last line without a
// line end, or no text at all. The text is appended there instead.
void ResultLines::insertLine(const IString& text)
{
    if (nextLine < edit.numberOfLines())
        edit.addLine(text, nextLine);
    else
        edit.addLineAsLast(text + "\n");
}

void ResultLines::moveCursorBelow() { edit.setCursorLinePosition(nextLine); }

void ResultLines::removeInputLine() { edit.removeLine(nextLine); }

ResultLines resultLinesBelow(IMultiLineEdit& edit, unsigned long inputLine) { return ResultLines(edit, inputLine + 1); }
