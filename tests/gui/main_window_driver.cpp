/*
 * Gives the GUI tests their hold on the program: it starts a main window, finds its parts and
 * sends it keys. Lookups go by visible titles and menu texts, as a user sees them. Keys go to the
 * widget that has the focus at that moment, and the focus is restored first if it was lost. Both
 * depend on startMainWindow() having left an active window with no About box in front.
 */
#include "main_window_driver.h"
#include "app/program_entry.h"
#include "platform/IThread.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Just off the desktop, where no window lies: a window that opens where an
// earlier one had the pointer over a control must not start with its texts.
void movePointerOffTheDesktop()
{
    QCursor::setPos(QGuiApplication::primaryScreen()->virtualGeometry().topLeft() - QPoint(1, 1));
}

}  // namespace

std::unique_ptr<CalcWindow> startMainWindow()
{
    // The pointer has to be away before the window opens. The window is activated a second time
    // because an About box may have taken the activation, and keys sent later need it back.
    movePointerOffTheDesktop();
    auto window = std::make_unique<CalcWindow>(programTitle, WND_MAIN);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window->mainWindow()));
    closeAboutBoxes();
    window->mainWindow()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window->mainWindow()));
    return window;
}

QList<QWidget*> shownWindowsTitled(const QString& title)
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title)
            windows << widget;
    }
    return windows;
}

QList<QWidget*> shownAboutBoxes()
{
    // Delivers queued events first, so that a box whose opening is still in the queue is counted
    // too.
    QCoreApplication::sendPostedEvents();
    return shownWindowsTitled("About Tolvanix");
}

void closeAboutBoxes()
{
    for (QWidget* box : shownAboutBoxes())
        box->close();
    // Closed boxes that are waiting for deletion are deleted now rather than at some later return
    // to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPlainTextEdit& editWindow(const CalcWindow& window)
{
    return *qobject_cast<QPlainTextEdit*>(window.mainWindow()->centralWidget());
}

QToolBar& toolBar(const CalcWindow& window) { return *window.mainWindow()->findChild<QToolBar*>(); }

QList<QToolButton*> toolBarButtons(const CalcWindow& window)
{
    QList<QToolButton*> buttons;
    QToolBar& bar = toolBar(window);
    // Separators have no QToolButton and are skipped, so an index into the result counts buttons
    // only.
    for (QAction* action : bar.actions()) {
        if (auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action)))
            buttons << button;
    }
    return buttons;
}

// Reduces a menu text to what is read on the screen: "&Copy\tCtrl+C" loses the mnemonic mark and
// the shortcut after the tab and becomes "Copy".
QString shownText(const QAction& item) { return item.text().remove('&').section('\t', 0, 0).trimmed(); }

QString informationLine(const CalcWindow& window)
{
    return window.mainWindow()->statusBar()->findChild<QLabel*>()->text();
}

QMenu& submenu(const CalcWindow& window, const QString& menu)
{
    for (QAction* menuAction : window.mainWindow()->menuBar()->actions()) {
        if (menuAction->menu() && shownText(*menuAction) == menu)
            return *menuAction->menu();
    }
    ADD_FAILURE() << "no menu " << menu.toStdString();
    // There is no menu to return a reference to, so the exception ends the test here.
    throw std::runtime_error("missing menu");
}

QAction& menuItem(const CalcWindow& window, const QString& menu, const QString& item)
{
    for (QAction* action : submenu(window, menu).actions()) {
        if (shownText(*action) == item)
            return *action;
    }
    ADD_FAILURE() << "no menu item " << menu.toStdString() << " / " << item.toStdString();
    throw std::runtime_error("missing menu item");
}

QWidget* shownWindowTitled(const QString& title)
{
    const QList<QWidget*> windows = shownWindowsTitled(title);
    return windows.isEmpty() ? nullptr : windows.first();
}

QWidget* shownMainWindow() { return shownWindowTitled(programTitle); }

// Runs steps inside the program's own message loop and returns once that loop ends. The result is
// false if the watchdog had to stop it, so a step that never ends the loop costs the timeout
// instead of hanging the run.
bool runMessageLoop(const std::function<void()>& steps, std::chrono::milliseconds timeout)
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        IThread::current().stopProcessingMsgs();
    });
    watchdog.start(timeout);
    // Only queued here; steps start when processMsgs() handles events.
    QTimer::singleShot(0, steps);
    IThread::current().processMsgs();
    return !timedOut;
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
    // Return goes between lines, not after the last one: {"1+1", "2"} types 1+1, Return, 2 and
    // leaves the cursor behind the 2. The focus is looked up again for each line, since Return may
    // have moved it.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            pressKey(Qt::Key_Return);
        QTest::keyClicks(&focusWidget(), lines[i]);
    }
}

void pressKey(int key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(&focusWidget(), Qt::Key(key), modifiers); }

void moveCursorToLine(int line)
{
    // Lines count from 0, so 2 means Ctrl+Home and then Down twice. Down moves by displayed lines,
    // so this matches cursorLine() only while no line is wrapped.
    pressKey(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < line; ++i)
        pressKey(Qt::Key_Down);
}

int MainWindowTest::cursorLine() const { return edit.textCursor().blockNumber(); }

bool MainWindowTest::cursorAtLineStart() const { return edit.textCursor().positionInBlock() == 0; }
