/*
 * Turns a command and a way of giving it into a key press, a menu choice or a click, by looking up
 * one table that holds all three for each numerical command. The waiting functions keep the main
 * thread's events running while they poll a condition.
 */
#include "command_driver.h"
#include "main_window_driver.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct CommandWays {
    CommandId command;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* menuItem;
    int button;  // from the left: Cut, Copy, Paste, Calculate, Integrate, Find zero, Solve ODE, Statistics
};

constexpr CommandWays commandWays[] = {
    {CMD_INTEGRATION, Qt::Key_I, Qt::ControlModifier, "Integration", 4},
    {CMD_FIND_ZERO, Qt::Key_Z, Qt::ControlModifier, "Find Zero", 5},
    {CMD_SOLVE_ODE, Qt::Key_O, Qt::ControlModifier, "Solve ODE", 6},
    {CMD_STATISTIC, Qt::Key_Left, Qt::ControlModifier, "Statistic", 7},
};

const CommandWays& waysOf(CommandId command)
{
    for (const CommandWays& ways : commandWays) {
        if (ways.command == command)
            return ways;
    }
    // A command without a row is a mistake in the test and throws, so it cannot pass as a command
    // that did nothing.
    throw std::invalid_argument("not a numerical command");
}

}  // namespace

void giveCommand(CalcWindow& window, CommandId command, Way way)
{
    const CommandWays& ways = waysOf(command);
    switch (way) {
    case Way::key:
        QTest::keyClick(&editWindow(window), Qt::Key(ways.key), ways.modifiers);
        return;
    case Way::menu:
        menuItem(window, "Operations", ways.menuItem).trigger();
        return;
    case Way::button:
        QTest::mouseClick(toolBarButtons(window).at(ways.button), Qt::LeftButton);
        return;
    }
}

void setEditText(CalcWindow& window, const QString& text, int cursorLine)
{
    QPlainTextEdit& edit = editWindow(window);
    // Also empties the undo history, so a test of Undo has to type its text instead.
    edit.setPlainText(text);
    // Lines count from 0 and the number must be a line of the text, as Qt returns an invalid block
    // for any other.
    edit.setTextCursor(QTextCursor(edit.document()->findBlockByNumber(cursorLine)));
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // time-out of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Serves events while it waits. A plain sleep would hold up the calls that the Solve ODE
        // thread hands to the main thread.
        QTest::qWait(10);
    }
    return true;
}

bool waitForSolveOde(const CalcWindow& window)
{
    return waitUntil([&window] { return !window.isSolvingOde(); });
}
