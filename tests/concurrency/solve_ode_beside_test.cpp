#include "ode_runs.h"
#include "tests/gui/main_window_driver.h"
#include "tests/support/engine_leftovers.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class SolveOdeBeside : public testing::Test {
protected:
    std::string text() const { return editWindow(*window).toPlainText().toStdString(); }
    bool textHolds(const std::string& part) const { return text().find(part) != std::string::npos; }

    // Into the edit window, which keeps its keys when no window is active.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&editWindow(*window), Qt::Key(key), modifiers);
    }

    void type(const std::string& keys)
    {
        for (const char key : keys) {
            if (key == '\n')
                QTest::keyClick(&editWindow(*window), Qt::Key_Return);
            else
                QTest::keyClick(&editWindow(*window), key);
        }
    }

    const WorkingDirectory directory;
    std::unique_ptr<CalcWindow> window = startMainWindow();
};

// While a Solve ODE that only a stop ends runs on its thread (the closing
// window stops it), the user starts a second one, and while both run deletes
// a line above their blocks, types, calculates and takes a statistic. Each
// result lands below its own block and every typed key stays.
TEST_F(SolveOdeBeside, UserGoesOnWorkingWhileALongRunIntegrates)
{
    setEditText(*window, "header line 1\nheader line 2\n" + endlessBlock + "\n" + oscillatorBlock + "\nafter", 5);
    const ModalAnswers longRun(endlessAnswers, solveOdeWait);
    giveCommand(*window, CMD_SOLVE_ODE, Way::key);
    ASSERT_TRUE(waitUntil([&] { return longRun.seen() == endlessAnswers.size(); }));
    ASSERT_TRUE(window->isSolvingOde());

    bool stepsDone = false;
    std::vector<ModalAnswer::Answer> secondRunAnswers = oscillatorAnswers;
    secondRunAnswers.back() = answerThen(secondRunAnswers.back(), [&] {
        press(Qt::Key_Home, Qt::ControlModifier);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Delete);
        press(Qt::Key_End, Qt::ControlModifier);
        type("\n2+3");
        press(Qt::Key_Right, Qt::ControlModifier);  // Calculate
        type("1,2,3");
        giveCommand(*window, CMD_STATISTIC, Way::key);
        EXPECT_FALSE(textHolds("| Integration started")) << "the second run ended before the user's work";
        stepsDone = true;
    });
    editWindow(*window).setTextCursor(QTextCursor(editWindow(*window).document()->findBlockByNumber(9)));
    const ModalAnswers secondRun(secondRunAnswers, solveOdeWait);
    giveCommand(*window, CMD_SOLVE_ODE, Way::key);
    ASSERT_TRUE(waitUntil([&] { return stepsDone && textHolds("| Integration started"); }));
    press(Qt::Key_End, Qt::ControlModifier);
    type("\ntyped while solving");

    EXPECT_TRUE(window->isSolvingOde()) << "the long run ended before the user's work";
    EXPECT_EQ(shortened(editWindow(*window).toPlainText()),
              shortened("header line 2\n" + endlessBlock + "\n" + oscillatorBlock + "\n" + oscillatorResult
                        + "after\n2+3 = 5\n1,2,3\n"
                          "| Meanvalue=2\n| Standard deviation = 1\n| Minvalue=1, maxvalue=3\n"
                          "| Number of values = 3\n| Medianvalue = 2\n"
                        + separator + "\n\ntyped while solving"));
    EXPECT_EQ(engineLeftovers(*window), "") << "the main thread's engine is left empty";
}

}  // namespace
