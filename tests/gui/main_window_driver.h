#pragma once
// What a user sees of the main window and does with it: the edit window, the
// menu items, the tool bar, typing and keys. A test starts the program in a
// directory of its own, which is the current directory while it runs.

#include "app/CalcWindow.h"
#include "platform/WindowId.h"
#include "tests/support/WorkingDirectory.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class QAction;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

// The main window as the desktop shows it, or nullptr.
QWidget* shownMainWindow();
// Creates the main window as the program does, with the pointer off the
// desktop, and waits until it is active; the About box of a first start is
// closed, as a user does first.
std::unique_ptr<CalcWindow> startMainWindow();
// The windows on the desktop with this title, in no particular order.
QList<QWidget*> shownWindowsTitled(const QString& title);
// One window on the desktop with this title, or nullptr.
QWidget* shownWindowTitled(const QString& title);
// The About boxes on the desktop, once the posted commands have run.
QList<QWidget*> shownAboutBoxes();
void closeAboutBoxes();

QPlainTextEdit& editWindow(const CalcWindow& window);
QToolBar& toolBar(const CalcWindow& window);
// The tool-bar buttons from first to last.
QList<QToolButton*> toolBarButtons(const CalcWindow& window);
QMenu& submenu(const CalcWindow& window, const QString& menu);
// The item as the menu shows it, without mnemonic and key hint.
QAction& menuItem(const CalcWindow& window, const QString& menu, const QString& item);
QString shownText(const QAction& item);
// The text of the information line below the edit window.
QString informationLine(const CalcWindow& window);

// Runs the main thread's message loop with the steps as its first event.
// True when the loop ended by itself; false when the time-out ended it.
bool runMessageLoop(const std::function<void()>& steps, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Types the lines into the widget that has the focus, pressing Enter between them.
void typeLines(const QStringList& lines);
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Ctrl+Home, then Down to the line.
void moveCursorToLine(int line);

// The control of the window with this id, or the one inside it.
template <typename Control>
Control& control(QWidget& window, unsigned long id)
{
    QWidget* withId = findWindowById(window, id);
    auto* found = qobject_cast<Control*>(withId);
    if (!found && withId)
        found = withId->findChild<Control*>();
    if (!found)
        throw std::runtime_error("no control " + std::to_string(id));
    return *found;
}

// A test with a main window of its own, started in a directory of its own.
class MainWindowTest : public testing::Test {
protected:
    int cursorLine() const;
    bool cursorAtLineStart() const;

    const WorkingDirectory directory;
    const std::unique_ptr<CalcWindow> window = startMainWindow();
    QPlainTextEdit& edit = editWindow(*window);
};
