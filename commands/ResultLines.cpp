#include "commands/ResultLines.h"
#include "platform/IMultiLineEdit.h"

namespace {

constexpr const char* separator = "|_______________________________________________________\n ";

}  // namespace

ResultLines::ResultLines(IMultiLineEdit& edit, unsigned long firstLine) : edit(edit), step(edit), nextLine(firstLine)
{
    if (firstLine >= edit.numberOfLines())
        edit.addLineAsLast("");
}

void ResultLines::write(const IString& text)
{
    edit.addLine(text, nextLine);
    ++nextLine;
}

void ResultLines::writeSeparator()
{
    edit.addLine(separator, nextLine);
    nextLine += 2;
    edit.setCursorLinePosition(nextLine - 1);
}

void ResultLines::moveCursorBelow() { edit.setCursorLinePosition(nextLine); }

void ResultLines::removeInputLine() { edit.removeLine(nextLine); }

ResultLines resultLinesBelow(IMultiLineEdit& edit, unsigned long inputLine) { return ResultLines(edit, inputLine + 1); }
