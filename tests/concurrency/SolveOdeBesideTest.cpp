#include "tests/gui/CommandDriver.h"
#include "tests/gui/DialogAnswers.h"
#include "tests/gui/MainWindowDriver.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <string>

namespace {

// From x=0 to x=0 the integrator makes all its 5,000,000 passes.
const std::string longRunResult = "| Integration started at x=0, ended at x=0\n"
                                  "| Initial value for y1= 1, Final value for y1= 1\n"
                                  "| Number of loops in Runge-Kutta routine was 5000000\n"
                                  "| Desired accuracy was 1e-05\n" + separator.toStdString() + "\n";
const std::string shortRunResult = "| Integration started at x=0, ended at x=1\n"
                                   "| Initial value for y1= 1, Final value for y1= 2.71828326855113\n"
                                   "| Number of loops in Runge-Kutta routine was 20\n"
                                   "| Desired accuracy was 1e-05\n" + separator.toStdString() + "\n";

class SolveOdeBeside : public testing::Test {
protected:
    // A guard against a hang only: under the sanitizers the long run takes a while.
    static bool serveUntil(const std::function<bool()>& done) { return waitUntil(done, std::chrono::minutes(10)); }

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

// While a Solve ODE of 5,000,000 passes runs on its thread, the user deletes a
// line above its block, types, calculates, takes a statistic and starts a second
// Solve ODE. Each result lands below its own block and every typed key stays.
TEST_F(SolveOdeBeside, UserGoesOnWorkingWhileALongRunIntegrates)
{
    setEditText(*window, "header line 1\nheader line 2\n{\ny1\n}\nafter", 4);
    ModalAnswers longRun({answerByTyping("1\n"), answerByTyping("\n")});
    giveCommand(*window, CMD_SOLVE_ODE, Way::key);
    ASSERT_TRUE(serveUntil([&] { return longRun.seen() == 2; }));
    ASSERT_TRUE(window->isSolvingOde());

    press(Qt::Key_Home, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Delete);
    press(Qt::Key_End, Qt::ControlModifier);
    type("\n2+3");
    press(Qt::Key_Right, Qt::ControlModifier);  // Calculate
    type("1,2,3");
    giveCommand(*window, CMD_STATISTIC, Way::key);
    press(Qt::Key_End);
    type("\n{\ny1\n}");
    ModalAnswers shortRun({answerByTyping("1\n"), answerByTyping("\t1\n")});
    giveCommand(*window, CMD_SOLVE_ODE, Way::key);
    ASSERT_TRUE(serveUntil([&] { return shortRun.seen() == 2 && textHolds("ended at x=1"); }));
    press(Qt::Key_End, Qt::ControlModifier);
    type("\ntyped while solving");

    ASSERT_TRUE(serveUntil([&] { return !window->isSolvingOde(); }));
    EXPECT_EQ(text(), "header line 2\n{\ny1\n}\n" + longRunResult + "after\n2+3 = 5\n1,2,3\n"
                      "| Meanvalue=2\n| Standard deviation = 1\n| Minvalue=1, maxvalue=3\n"
                      "| Number of values = 3\n| Medianvalue = 2\n" + separator.toStdString() +
                      "\n{\ny1\n}\n" + shortRunResult + "\ntyped while solving");
    EXPECT_TRUE(window->opCount.empty() && window->operandValue.empty()) << "the main thread's engine is left empty";
}

}  // namespace
