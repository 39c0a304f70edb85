/*
 * Asks the program to close from the File menu, by F3 and from the title bar, and answers the
 * confirmation by button or by key. The requests run inside the message loop, since an accepted
 * one has to end that loop as well as hide the window. In both tests the refusal comes first,
 * because after the acceptance there is no visible window left to ask.
 */
#include "main_window_driver.h"
#include "tests/support/ModalAnswer.h"

#include <QAction>
#include <QMainWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString closeTexts = "Press Cancel to keep program running\nPress OK to let close";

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
        const WorkingDirectory directory;
        const auto window = startMainWindow();
        // True is expected when the accepted request has ended the loop, so the result is checked
        // after the steps and not among them.
        const bool endedByItself = runMessageLoop([&] {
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
        // Escape has to count as Cancel here, so the window must still be visible for the second
        // F3.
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
