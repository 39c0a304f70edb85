/*
 * Drives the main window while a Solve ODE integrates in the background, and checks that the
 * user's work and the results do not disturb each other. Each test sets the text, starts a run
 * through startLongRun, which returns when the dialogs are answered, then acts on the window and
 * waits for the run to end. The comparisons of the whole text at the end show both where the
 * results went and that no keystroke was lost.
 */
#include "tests/gui/CommandDriver.h"
#include "tests/gui/DialogAnswers.h"
#include "tests/gui/MainWindowDriver.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

// x-Start equal to x-End: the integration runs all of its 5,000,000 passes.
const std::vector<ModalAnswer::Answer> longRunAnswers{answerByTyping("1\n"), answerByTyping("\n"),
                                                      answerByTyping("\n")};

const QString block = "{\ny2\n-y1\n}";
const QString longRunResult = "| Integration started at x=0, ended at x=0\n"
                              "| Initial value for y1= 1, Final value for y1= 1\n"
                              "| Initial value for y2= 0, Final value for y2= 0\n"
                              "| Number of loops in Runge-Kutta routine was 5000000\n"
                              "| Desired accuracy was 1e-05\n"
                              + separator + "\n";

class SolveOdeThreadTest : public MainWindowTest {
protected:
    // Starts Solve ODE on the block closed at the line and returns once its dialogs are answered.
    void startLongRun(int closingLine, const std::vector<ModalAnswer::Answer>& answers = longRunAnswers)
    {
        // The command works on the block whose closing line holds the cursor; lines count from 0.
        edit.setTextCursor(QTextCursor(edit.document()->findBlockByNumber(closingLine)));
        // Replaces the answers of an earlier start, which have all been used by then because the
        // wait below does not end before that.
        dialogs = std::make_unique<ModalAnswers>(answers);
        giveCommand(*window, CMD_SOLVE_ODE, Way::key);
        ASSERT_TRUE(waitUntil([this, count = answers.size()] { return dialogs->seen() == count; }));
    }

    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&edit, Qt::Key(key), modifiers);
    }

    std::string text() const { return edit.toPlainText().toStdString(); }

    // A member, so that the answers live on while the event loop serves the dialogs.
    std::unique_ptr<ModalAnswers> dialogs;
};

}  // namespace

TEST_F(SolveOdeThreadTest, ResultsLandBelowTheirBlockWhileTheUserGoesOnTyping)
{
    setEditText(*window, block + "\nend", 3);
    startLongRun(3);
    type(Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(&edit, "typed above");
    type(Qt::Key_Return);
    type(Qt::Key_End, Qt::ControlModifier);
    type(Qt::Key_Return);
    QTest::keyClicks(&edit, "typed below");
    // Had the run ended before the typing, the results would already be in the text and the test
    // would not show that they follow their block as it moves down a line.
    EXPECT_TRUE(window->isSolvingOde()) << "the typing came after the integration";

    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), ("typed above\n" + block + "\n" + longRunResult + "end\ntyped below").toStdString());
}

TEST_F(SolveOdeThreadTest, CalculateDuringALongIntegrationReturnsAtOnce)
{
    setEditText(*window, block + "\n2+3", 3);
    startLongRun(3);
    type(Qt::Key_End, Qt::ControlModifier);
    type(Qt::Key_Right, Qt::ControlModifier);
    // The exact text holds no integration results yet, which shows that Calculate did not wait for
    // the run.
    EXPECT_EQ(text(), (block + "\n2+3 = 5\n").toStdString());
    EXPECT_TRUE(window->isSolvingOde());

    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), (block + "\n" + longRunResult + "2+3 = 5\n").toStdString());
}

TEST_F(SolveOdeThreadTest, SecondSolveOdeRunsBesideTheFirst)
{
    setEditText(*window, block + "\n{\ny1\n}", 3);
    startLongRun(3);
    startLongRun(6, {answerByTyping("1\n"), answerByTyping("\t1\n")});
    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), (block + "\n" + longRunResult + "{\ny1\n}\n"
                          "| Integration started at x=0, ended at x=1\n"
                          "| Initial value for y1= 1, Final value for y1= 2.71828326855113\n"
                          "| Number of loops in Runge-Kutta routine was 20\n"
                          "| Desired accuracy was 1e-05\n"
                          + separator + "\n").toStdString());
}

TEST_F(SolveOdeThreadTest, ResultsGoWhereTheBlockStoodWhenItIsDeleted)
{
    setEditText(*window, "first\n" + block + "\nlast", 4);
    startLongRun(4);
    QTextCursor lines(edit.document()->findBlockByNumber(1));
    lines.setPosition(edit.document()->findBlockByNumber(5).position(), QTextCursor::KeepAnchor);
    lines.removeSelectedText();
    ASSERT_EQ(text(), "first\nlast");
    ASSERT_TRUE(waitForSolveOde(*window));
    // With the block gone, "last" stands on the line where it was, and the results land below that
    // line.
    EXPECT_EQ(text(), ("first\nlast\n" + longRunResult).toStdString());
}

TEST_F(SolveOdeThreadTest, MinimisedWhileCalculatingWhenTicked)
{
    setEditText(*window, block, 3);
    // In the parameters dialog four Tabs lead to the check box, Space ticks it and Enter accepts.
    startLongRun(3, {answerByTyping("1\n"), answerByTyping("\n"), answerByTyping("\t\t\t\t \n")});
    EXPECT_EQ(window->minimizeWhileCalculating, 1);
    EXPECT_TRUE(waitUntil([this] { return window->mainWindow()->isMinimized(); }));
    ASSERT_TRUE(waitForSolveOde(*window));
    // The window must also come back once the run is over; waiting allows for the window state
    // changing a little later.
    EXPECT_TRUE(waitUntil([this] { return !window->mainWindow()->isMinimized(); }));
    EXPECT_TRUE(edit.toPlainText().startsWith(block + "\n| Integration started at x=0, ended at x=0\n"));
}

TEST_F(SolveOdeThreadTest, CloseWithOkDuringAnIntegrationStopsItWithoutResults)
{
    setEditText(*window, block, 3);
    startLongRun(3);
    const bool endedByItself = runMessageLoop([this] {
        // Has to exist before F3 is typed: the check after the key expects the question to have
        // been answered by the time the key call returns.
        const ModalAnswer ok(answerWithButton("OK"));
        type(Qt::Key_F3);
        EXPECT_TRUE(ok.seen());
    });
    EXPECT_TRUE(endedByItself);
    // The loop's end does not by itself show that the run has stopped, so this waits for it before
    // the text is read.
    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), block.toStdString());
}
