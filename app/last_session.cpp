#include "app/CalcWindow.h"
#include "app/ReadableFile.h"
#include "commands/desktop_message.h"

namespace {

constexpr const char* lastSessionName = "LastSess";
// The text and the end mark: a shorter file has no text to load.
constexpr long shortestLastSession = 2;

}  // namespace

IBase::Boolean CalcWindow::saveLastSession()
{
    if (editControl.numberOfLines() == 0)
        return false;
    return editControl.exportToFile(lastSessionName, IMultiLineEdit::cfText) != 0;
}

IBase::Boolean CalcWindow::loadLastSession()
{
    if (!isReadableFile(lastSessionName, shortestLastSession)) {
        showDesktopMessage("Error", "Nothing to load");
        return false;
    }
    editControl.addLine("", 0);
    editControl.setCursorLinePosition(0);
    editControl.importFromFile(lastSessionName, IMultiLineEdit::cfText);
    const unsigned long lines = editControl.numberOfLines();
    editControl.addLineAsLast("");
    editControl.setCursorLinePosition(lines);
    return true;
}
