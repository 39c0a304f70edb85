/*
 * Checks that an IException, thrown by a command or while the main window is built, ends
 * runProgram() with a message box instead of escaping from it. Each case hands runProgram() a
 * factory for a failing window and, if the loop is to run first, queues a user action that sets
 * off the failure. The box is answered by a ModalAnswer, which also notes whether the main window
 * had gone by then.
 */
#include "main_window_driver.h"
#include "tests/support/ModalAnswer.h"
#include "app/program_entry.h"
#include "platform/IException.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

const char* const failure = "The engine tables are gone";

// A main window whose Calculate fails inside the platform.
class FailingCalculateWindow : public CalcWindow {
public:
    FailingCalculateWindow() : CalcWindow(programTitle, WND_MAIN) {}
    Boolean calculateCommand() override { throw IException(failure); }
};

// A main window whose construction fails after the frame has shown.
class FailingConstructionWindow : public CalcWindow {
public:
    // The base class is complete when this throws, so its destructor runs and takes the shown
    // frame away.
    FailingConstructionWindow() : CalcWindow(programTitle, WND_MAIN) { throw IException(failure); }
};

}  // namespace

TEST(ProgramEntry, PlatformExceptionEndsTheRunWithExeptionCaught)
{
    // Does not own the window, and is valid only while runProgram() keeps it. The tool-bar case
    // captures it by reference because it is still null when the table is built.
    CalcWindow* created = nullptr;
    const auto failingCalculate = [&created]() -> std::unique_ptr<CalcWindow> {
        auto window = std::make_unique<FailingCalculateWindow>();
        created = window.get();
        return window;
    };
    struct Case {
        const char* name;
        MainWindowFactory createMainWindow;
        std::function<void()> userAction;
    };
    const Case cases[] = {
        {"from a key while the loop runs", failingCalculate, [] { pressKey(Qt::Key_Right, Qt::ControlModifier); }},
        // The mouse stays over the tool bar while the window is destroyed.
        {"from a tool-bar button while the loop runs", failingCalculate,
         [&created] {
             QToolButton* calculate = toolBarButtons(*created)[3];
             QTest::mouseMove(calculate);
             QTest::mouseClick(calculate, Qt::LeftButton);
         }},
        {"while the window is built", [] { return std::make_unique<FailingConstructionWindow>(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkingDirectory directory;
        bool windowGoneBeforeTheBox = false;
        const ModalAnswer answer([&windowGoneBeforeTheBox](QWidget& box) {
            windowGoneBeforeTheBox = shownMainWindow() == nullptr;
            answerWithButton("OK")(box);
        });
        // Queued before runProgram(), which blocks, so the action runs from its event loop. The
        // case that fails during construction has no action, and calling an empty std::function
        // would throw.
        if (c.userAction)
            QTimer::singleShot(0, [&c] {
                closeAboutBoxes();
                c.userAction();
            });
        runProgram(c.createMainWindow);
        EXPECT_TRUE(answer.seen());
        EXPECT_EQ(answer.title(), "Exeption Caught");
        EXPECT_EQ(answer.text(), failure);
        EXPECT_TRUE(windowGoneBeforeTheBox);
    }
}
