/*
 * Lets tests work the main window as a user does, finding its parts in Qt's widget tree and
 * sending key events to whatever has the focus. A test makes a WorkingDirectory first and then
 * starts the window, so that relative file names stay within the test's folder. The key functions
 * take no window: they go by the application's focus and, failing that, by the first visible
 * window with the program's title, so a test should keep just one open.
 */
#include "MainWindowDriver.h"
#include "app/ProgramEntry.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

WorkingDirectory::WorkingDirectory() : former_(QDir::currentPath())
{
    QDir::setCurrent(directory_.path());
}

// The body runs before directory_ is destroyed, so the process has already left that folder.
WorkingDirectory::~WorkingDirectory() { QDir::setCurrent(former_); }

std::unique_ptr<CalcWindow> startMainWindow()
{
    auto window = std::make_unique<CalcWindow>(programTitle, WND_MAIN);
    // Key events need an active window. This is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window->mainWindow()));
    return window;
}

QPlainTextEdit& editWindow(const CalcWindow& window)
{
    // The edit control must be the central widget itself, not a child of it.
    return *qobject_cast<QPlainTextEdit*>(window.mainWindow()->centralWidget());
}

QToolBar& toolBar(const CalcWindow& window) { return *window.mainWindow()->findChild<QToolBar*>(); }

QList<QToolButton*> toolBarButtons(const CalcWindow& window)
{
    QList<QToolButton*> buttons;
    QToolBar& bar = toolBar(window);
    for (QAction* action : bar.actions()) {
        // Actions shown by another kind of widget, such as separators, are left out, so an index
        // counts buttons only.
        if (auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action)))
            buttons << button;
    }
    return buttons;
}

// Gives the text without mnemonic mark and shortcut: "&Close\tF3" becomes "Close".
QString shownText(const QAction& item) { return item.text().remove('&').section('\t', 0, 0).trimmed(); }

QAction& menuItem(const CalcWindow& window, const QString& menu, const QString& item)
{
    for (QAction* menuAction : window.mainWindow()->menuBar()->actions()) {
        // Only the items directly in a menu of the menu bar are compared, not those of submenus;
        // the first match wins.
        if (menuAction->menu() && shownText(*menuAction) == menu) {
            for (QAction* action : menuAction->menu()->actions()) {
                if (shownText(*action) == item)
                    return *action;
            }
        }
    }
    ADD_FAILURE() << "no menu item " << menu.toStdString() << " / " << item.toStdString();
    // There is no item to return a reference to, so the test is ended here, after the failure has
    // recorded the names.
    throw std::runtime_error("missing menu item");
}

QWidget* shownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == programTitle)
            return widget;
    }
    return nullptr;
}

namespace {

// No window manager runs on the offscreen platform to give the main window
// the focus back when a box has closed; this does what it would.
QWidget& focusWidget()
{
    if (!QApplication::focusWidget()) {
        QWidget* window = shownMainWindow();
        EXPECT_NE(window, nullptr);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    return *QApplication::focusWidget();
}

}  // namespace

void typeLines(const QStringList& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Return goes between lines and not after the last: "a" and "b" are typed as a, Return, b.
        if (i > 0)
            pressKey(Qt::Key_Return);
        QTest::keyClicks(&focusWidget(), lines[i]);
    }
}

void pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&focusWidget(), Qt::Key(key), modifiers);
}

void moveCursorToLine(int line)
{
    pressKey(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < line; ++i)
        pressKey(Qt::Key_Down);
}
