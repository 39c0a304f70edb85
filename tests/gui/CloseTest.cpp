/*
 * Asks the main window to close in several ways and checks that Cancel leaves it open and OK ends
 * the message loop. The steps run inside that loop, as a close has to stop it, and nested answers
 * deal with the confirmation box. A loop that ends before the time-out is the sign that the close
 * went through.
 */
#include "MainWindowDriver.h"
#include "ModalAnswer.h"
#include "platform/IThread.h"

#include <QAction>
#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString closeTexts = "Press Cancel to keep program running\nPress OK to let close";

// Runs the main thread's message loop with the steps as its first event.
// True when the loop ended by itself; false when the time-out ended it.
bool runMessageLoop(const std::function<void()>& steps, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The reference to timedOut stays valid because the watchdog is destroyed on return, and its
    // connection with it.
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        IThread::current().stopProcessingMsgs();
    });
    watchdog.start(timeout);
    // Queued rather than called, so that the steps run within processMsgs and a close among them
    // finds the loop running.
    QTimer::singleShot(0, steps);
    IThread::current().processMsgs();
    return !timedOut;
}

// One way for the user to ask for the close; the name labels the failures of its round.
struct CloseRequest {
    const char* name;
    std::function<void(CalcWindow&)> ask;
};

const CloseRequest closeRequests[] = {
    {"File menu", [](CalcWindow& w) { menuItem(w, "File", "Close").trigger(); }},
    {"F3", [](CalcWindow&) { pressKey(Qt::Key_F3); }},
    {"title bar", [](CalcWindow& w) { w.mainWindow()->close(); }},
};

}  // namespace

TEST(Close, CancelKeepsTheProgramRunningAndOkEndsIt)
{
    for (const CloseRequest& request : closeRequests) {
        SCOPED_TRACE(request.name);
        // Each round needs a new window, since OK has closed the one before. The window is
        // declared after the directory, so it is destroyed before the former folder becomes
        // current again.
        const WorkingDirectory directory;
        const auto window = startMainWindow();
        const bool endedByItself = runMessageLoop([&] {
            // The answer has to be waiting before the close is asked for: the box is expected to
            // have come and gone when ask returns.
            const ModalAnswer cancel(answerWithButton("Cancel"));
            request.ask(*window);
            EXPECT_TRUE(cancel.seen());
            EXPECT_EQ(cancel.title(), "Closing program");
            EXPECT_EQ(cancel.text(), closeTexts);
            EXPECT_TRUE(window->isVisible());

            const ModalAnswer ok(answerWithButton("OK"));
            request.ask(*window);
            EXPECT_TRUE(ok.seen());
        });
        EXPECT_TRUE(endedByItself);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST(Close, KeysAnswerTheConfirmation)
{
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    const bool endedByItself = runMessageLoop([&] {
        // Escape must count as Cancel, so the window is still there for the second F3.
        const ModalAnswer escape(answerWithKey(Qt::Key_Escape));
        pressKey(Qt::Key_F3);
        EXPECT_TRUE(escape.seen());
        EXPECT_TRUE(window->isVisible());

        // The focus starts on the first button, OK.
        const ModalAnswer space(answerWithKey(Qt::Key_Space));
        pressKey(Qt::Key_F3);
        EXPECT_TRUE(space.seen());
    });
    EXPECT_TRUE(endedByItself);
    EXPECT_FALSE(window->isVisible());
}
