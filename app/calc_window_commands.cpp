/*
 * Connects the window's command methods to the free functions that do the work. Each call gets a
 * fresh CommandContext made from the window, its edit control and the last result. Solve ODE alone
 * runs on another thread, with an anchor for its line and a token through which it can be stopped.
 */
#include "app/CalcWindow.h"
#include "commands/calculation_commands.h"
#include "commands/error_reports.h"
#include "platform/DesktopMessage.h"
#include "platform/IException.h"
#include "platform/ILineAnchor.h"

CommandContext CalcWindow::commandContext() { return {*this, editControl, *this, lastResult}; }

// The :: is needed in these methods: without it the name would find the member itself, which takes
// no argument.
IBase::Boolean CalcWindow::calculateCommand()
{
    ::calculateCommand(commandContext());
    return true;
}

IBase::Boolean CalcWindow::statisticCommand()
{
    ::statisticCommand(commandContext());
    return true;
}

IBase::Boolean CalcWindow::integrationCommand()
{
    ::integrationCommand(commandContext());
    return true;
}

IBase::Boolean CalcWindow::findZeroCommand()
{
    ::findZeroCommand(commandContext());
    return true;
}

void CalcWindow::solveOdeCommand(std::unique_ptr<ILineAnchor> commandLine)
{
    ::solveOdeCommand(commandContext(), std::move(commandLine), solveOdeRuns.stopToken());
}

// The cursor line is taken when the command is given: by the time the thread
// reads the block, the user or another run's results may have moved the cursor.
void CalcWindow::startSolveOde()
{
    // std::function needs a callable that can be copied and a unique_ptr cannot be, so a
    // shared_ptr holds it. The thread moves the anchor out, so the command can run only once.
    auto commandLine = std::make_shared<std::unique_ptr<ILineAnchor>>(
        std::make_unique<ILineAnchor>(editControl, editControl.cursorLinePosition()));
    try {
        // If the start throws, SolveOdeRuns has already taken the run out of its count, and the
        // message is all that is left to do.
        solveOdeRuns.start([this, commandLine] { solveOdeCommand(std::move(*commandLine)); });
    } catch (IException&) {
        showDesktopMessage("Error", "Cannot start Solve ODE");
    }
}

void CalcWindow::stopSolveOde() { solveOdeRuns.requestStop(); }

IBase::Boolean CalcWindow::isSolvingOde() const { return solveOdeRuns.anyRunning(); }

void CalcWindow::reportMissingExpression() { ::reportMissingExpression(); }

void CalcWindow::reportExpressionError(unsigned long lineNumber, int resultCode)
{
    ::reportExpressionError(editControl, lineNumber, resultCode, readPos);
}
