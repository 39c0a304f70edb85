/*
 * Runs the real main window for the command tests. SetUp() opens it in a temporary directory,
 * give() sends a command by key, menu or button, and the reading methods look straight into the Qt
 * editor. Commands that open a dialog stay inside give() until it closes, so answers must be
 * prepared first. An ODE run goes on after give() returns and needs waitForSolveOde() before its
 * text is read.
 */
#include "tests/commands/CommandWindow.h"
#include "platform/WindowId.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

namespace {

struct CommandKey {
    CommandId command;
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Way::key works only for commands listed here; for others give() presses nothing.
constexpr CommandKey commandKeys[] = {
    {CMD_CALCULATE, Qt::Key_Right, Qt::ControlModifier},
    {CMD_INTEGRATION, Qt::Key_I, Qt::ControlModifier},
    {CMD_FIND_ZERO, Qt::Key_Z, Qt::ControlModifier},
    {CMD_SOLVE_ODE, Qt::Key_O, Qt::ControlModifier},
    {CMD_STATISTIC, Qt::Key_Left, Qt::ControlModifier},
};

QAction* menuItem(QWidget& frame, CommandId command)
{
    for (QAction* action : frame.findChildren<QAction*>()) {
        // An action without data reads as 0, which is no command's id, so it can't match.
        if (action->data().toULongLong() == command)
            return action;
    }
    return nullptr;
}

}  // namespace

void CommandWindow::SetUp()
{
    ASSERT_TRUE(directory.isValid());
    formerDirectory = QDir::currentPath();
    // Comes before the window is made, so that relative paths used from its constructor on lead
    // into the temporary directory.
    QDir::setCurrent(directory.path());
    window = std::make_unique<CalcWindow>("Tolvanix Version 0.1a - Freeware Calculator", WND_MAIN);
    // A first start opens the About box; it must not take a dialog's answers.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window->widget() && other->isVisible())
            other->close();
    }
}

void CommandWindow::TearDown()
{
    // The window goes while the temporary directory is still current. The former directory is
    // restored before the QTemporaryDir member removes its own.
    window.reset();
    QDir::setCurrent(formerDirectory);
}

void CommandWindow::give(CommandId command, Way way)
{
    switch (way) {
    case Way::key:
        for (const CommandKey& entry : commandKeys) {
            if (entry.command == command)
                pressKey(entry.key, entry.modifiers);
        }
        return;
    case Way::menu: {
        QAction* item = menuItem(*window->widget(), command);
        // A failed ASSERT leaves only give(); the calling test runs on with the failure recorded.
        ASSERT_NE(item, nullptr) << "no menu item " << command;
        item->trigger();
        return;
    }
    case Way::button: {
        // qobject_cast passes null through, so the check below catches both a missing window and
        // one that is no button.
        auto* button = qobject_cast<QAbstractButton*>(findWindowById(*window->widget(), command));
        ASSERT_NE(button, nullptr) << "no tool-bar button " << command;
        button->click();
        return;
    }
    }
}

void CommandWindow::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The key goes to the editor whether or not it has the focus.
    QTest::keyClick(&editor(), Qt::Key(key), modifiers);
}

QPlainTextEdit& CommandWindow::editor() const { return *window->widget()->findChild<QPlainTextEdit*>(); }

void CommandWindow::setText(const char* text, int cursorLine)
{
    editor().setPlainText(QString::fromLatin1(text));
    // Lines count from 0, and the line must exist in the text just set.
    QTextCursor cursor(editor().document()->findBlockByNumber(cursorLine));
    editor().setTextCursor(cursor);
}

std::string CommandWindow::text() const { return editor().toPlainText().toStdString(); }

int CommandWindow::cursorLine() const { return editor().textCursor().blockNumber(); }

bool CommandWindow::cursorAtLineStart() const { return editor().textCursor().atBlockStart(); }

std::string CommandWindow::selectedText() const
{
    // Qt parts the lines of a selection with U+2029, so it is turned into "\n" for plain
    // comparison.
    return editor().textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n').toStdString();
}

bool CommandWindow::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // time-out of 0.
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool CommandWindow::waitForSolveOde()
{
    // Returns true at once when no run is going on, so it belongs after the command that starts
    // one.
    return waitUntil([this] { return !window->isSolvingOde(); });
}
