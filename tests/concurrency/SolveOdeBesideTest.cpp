#include "tests/commands/CommandWindow.h"
#include "tests/commands/ModalAnswers.h"

#include <QPlainTextEdit>
#include <QTest>

#include <string>

namespace {

const std::string separator = "|_______________________________________________________\n \n";

// From x=0 to x=0 the integrator makes all its 5,000,000 passes.
const std::string longRunResult = "| Integration started at x=0, ended at x=0\n"
                                  "| Initial value for y1= 1, Final value for y1= 1\n"
                                  "| Number of loops in Runge-Kutta routine was 5000000\n"
                                  "| Desired accuracy was 1e-05\n" + separator;
const std::string shortRunResult = "| Integration started at x=0, ended at x=1\n"
                                   "| Initial value for y1= 1, Final value for y1= 2.71828326855113\n"
                                   "| Number of loops in Runge-Kutta routine was 20\n"
                                   "| Desired accuracy was 1e-05\n" + separator;

class SolveOdeBeside : public CommandWindow {
protected:
    // A guard against a hang only: under the sanitizers the long run takes a while.
    static bool serveUntil(const std::function<bool()>& done) { return waitUntil(done, 600000); }

    bool textHolds(const std::string& part) const { return text().find(part) != std::string::npos; }

    // Into the edit window, which keeps its keys when no window is active.
    void type(const std::string& keys)
    {
        for (const char key : keys) {
            if (key == '\n')
                QTest::keyClick(&editor(), Qt::Key_Return);
            else
                QTest::keyClick(&editor(), key);
        }
    }
};

// While a Solve ODE of 5,000,000 passes runs on its thread, the user deletes a
// line above its block, types, calculates, takes a statistic and starts a second
// Solve ODE. Each result lands below its own block and every typed key stays.
TEST_F(SolveOdeBeside, UserGoesOnWorkingWhileALongRunIntegrates)
{
    setText("header line 1\nheader line 2\n{\ny1\n}\nafter", 4);
    ModalAnswers longRun({typing("1\n"), typing("\n")});
    give(CMD_SOLVE_ODE, Way::key);
    ASSERT_TRUE(serveUntil([&] { return longRun.allAnswered(); }));
    ASSERT_TRUE(window->isSolvingOde());

    pressKey(Qt::Key_Home, Qt::ControlModifier);
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    pressKey(Qt::Key_Delete);
    pressKey(Qt::Key_End, Qt::ControlModifier);
    type("\n2+3");
    give(CMD_CALCULATE, Way::key);
    type("1,2,3");
    give(CMD_STATISTIC, Way::key);
    pressKey(Qt::Key_End);
    type("\n{\ny1\n}");
    ModalAnswers shortRun({typing("1\n"), typing("\t1\n")});
    give(CMD_SOLVE_ODE, Way::key);
    ASSERT_TRUE(serveUntil([&] { return shortRun.allAnswered() && textHolds("ended at x=1"); }));
    pressKey(Qt::Key_End, Qt::ControlModifier);
    type("\ntyped while solving");

    ASSERT_TRUE(serveUntil([&] { return !window->isSolvingOde(); }));
    EXPECT_EQ(text(), "header line 2\n{\ny1\n}\n" + longRunResult + "after\n2+3 = 5\n1,2,3\n"
                      "| Meanvalue=2\n| Standard deviation = 1\n| Minvalue=1, maxvalue=3\n"
                      "| Number of values = 3\n| Medianvalue = 2\n" + separator.substr(0, separator.size() - 1) +
                      "\n{\ny1\n}\n" + shortRunResult + "\ntyped while solving");
    EXPECT_TRUE(window->opCount.empty() && window->operandValue.empty()) << "the main thread's engine is left empty";
}

}  // namespace
