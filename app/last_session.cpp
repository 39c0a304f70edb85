/*
 * Keeps the edit window's text in one file between sessions. Saving distinguishes text written, no
 * text and a failed export; only the last makes the close ask the user. Loading puts the file's
 * text in at the top, above what is already there, and leaves the cursor on a new empty line at
 * the end.
 */
#include "app/CalcWindow.h"
#include "app/readable_file.h"
#include "platform/DesktopMessage.h"
#include "platform/IException.h"
#include "platform/IMessageBox.h"
#include "platform/UndoStep.h"

namespace {

constexpr const char* lastSessionName = "LastSess";
// The text and the end mark: a shorter file has no text to load.
constexpr long shortestLastSession = 2;

void reportUnreadableLastSession() { showDesktopMessage("Error", "Cannot read last session"); }

}  // namespace

bool CalcWindow::writeLastSession(IString& failure)
{
    if (editControl.numberOfLines() == 0)
        return false;
    return editControl.exportToFile(lastSessionName, IMultiLineEdit::cfText, &failure) != 0;
}

IBase::Boolean CalcWindow::saveLastSession()
{
    // The reason for a failure is dropped here; only the closing sequence shows it.
    IString failure;
    return writeLastSession(failure);
}

IBase::Boolean CalcWindow::saveLastSessionBeforeClose()
{
    IString failure;
    // An empty reason means there was no text to save, which must not hold up the close.
    if (writeLastSession(failure) || failure.length() == 0)
        return true;
    IMessageBox box(this);
    box.setTitle("Closing program");
    const IString text =
        "Cannot save last session: " + failure + ". Press Cancel to keep program running, OK to let close";
    return box.show(text, IMessageBox::okCancelButton) == IMessageBox::ok;
}

IBase::Boolean CalcWindow::loadLastSession()
{
    // This separates two messages: a folder of that name cannot be read, while a missing file or
    // one of 1 byte passes on to the next test and gives "Nothing to load".
    if (isNameTaken(lastSessionName) && !isReadableFile(lastSessionName)) {
        reportUnreadableLastSession();
        return false;
    }
    if (!isReadableFile(lastSessionName, shortestLastSession)) {
        showDesktopMessage("Error", "Nothing to load");
        return false;
    }
    const UndoStep step(editControl);
    const bool lineAdded = editControl.numberOfLines() != 0;
    editControl.addLine("", 0);
    editControl.setCursorLinePosition(0);
    try {
        editControl.importFromFile(lastSessionName, IMultiLineEdit::cfText);
    } catch (IException&) {
        // The file went or changed after the test.
        if (lineAdded)
            editControl.removeLine(0);
        reportUnreadableLastSession();
        return false;
    }
    // Lines count from 0, so the old count is the index of the line added next: with 5 lines, 0 to
    // 4, the new one is 5.
    const unsigned long lines = editControl.numberOfLines();
    editControl.addLineAsLast("");
    editControl.setCursorLinePosition(lines);
    return true;
}
