/*
 * Runs the program from the creation of its window to its end and reports platform exceptions.
 */
#include "app/program_entry.h"
#include "platform/IException.h"
#include "platform/IMessageBox.h"
#include "platform/IThread.h"

void runProgram(const MainWindowFactory& createMainWindow)
{
    try {
        const std::unique_ptr<CalcWindow> mainWindow = createMainWindow();
        IThread::current().processMsgs();
    } catch (IException& exception) {
        // The main window is already destroyed here, so the box belongs to the desktop.
        IMessageBox box(IWindow::desktopWindow());
        box.setTitle("Exeption Caught");
        box.show(exception);
    }
}
