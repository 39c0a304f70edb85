/*
 * Runs Solve ODE from an edit window, changes the text while the integration is going, and
 * compares the whole text afterwards. The fixture gives the command at a block's closing line and
 * lets prepared answers deal with the dialogs; the last answer can carry steps that run while the
 * integration is under way. The tests then wait with waitForSolveOde before the final comparison,
 * since the results arrive later than the steps. Line numbers count from 0 and shift as soon as a
 * step adds or removes lines above.
 */
#include "ode_runs.h"
#include "platform/WholeFile.h"
#include "tests/gui/main_window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Keeps the answers as members, so that they outlive the helper that made them and a second run
// can have its own beside the first's. stepsDone is set once and not reset, so startRunThen fits
// one call a test.
class SolveOdeThreadTest : public MainWindowTest {
protected:
    // Starts Solve ODE on the block closed at the line and returns once its dialogs are answered.
    void startRun(int closingLine, const std::vector<ModalAnswer::Answer>& answers)
    {
        edit.setTextCursor(QTextCursor(edit.document()->findBlockByNumber(closingLine)));
        // The answers must stand before the command is given, since the command is what brings up
        // the dialogs.
        dialogs = std::make_unique<ModalAnswers>(answers, solveOdeWait);
        giveCommand(*window, CMD_SOLVE_ODE, Way::key);
        // Waiting for the last dialog and not for the end of the run leaves the integration going
        // for the caller.
        ASSERT_TRUE(waitUntil([this, count = answers.size()] { return dialogs->seen() == count; }));
    }

    // Starts the run and does the steps once its last dialog has gone: the run
    // is going then and cannot end before the steps are done.
    void startRunThen(int closingLine, const std::function<void()>& steps)
    {
        // Works on a copy, because the steps are attached to the last answer and a second run in
        // the same test may need oscillatorAnswers unchanged.
        std::vector<ModalAnswer::Answer> answers = oscillatorAnswers;
        answers.back() = answerThen(answers.back(), [this, steps] {
            // The checks before and after the steps keep a test from passing when its change to
            // the text missed the integration.
            EXPECT_TRUE(window->isSolvingOde()) << "the run ended before the steps";
            steps();
            EXPECT_TRUE(window->isSolvingOde()) << "the steps came after the integration";
            stepsDone = true;
        });
        startRun(closingLine, answers);
        // Having seen the last dialog does not show that its steps have run, so the flag is waited
        // for as well.
        ASSERT_TRUE(waitUntil([this] { return stepsDone; }));
    }

    // From the steps of the first run: gives Solve ODE on the block closed at the line.
    void startSecondRun(int closingLine, const std::vector<ModalAnswer::Answer>& answers)
    {
        // Returns without waiting for the dialogs, because it is itself called from within the
        // first run's steps. The test waits for secondRunAnswered once those steps are over.
        edit.setTextCursor(QTextCursor(edit.document()->findBlockByNumber(closingLine)));
        secondAnswerCount = answers.size();
        secondDialogs = std::make_unique<ModalAnswers>(answers, solveOdeWait);
        giveCommand(*window, CMD_SOLVE_ODE, Way::key);
    }

    // False until a second run has been started, as secondDialogs is null up to then.
    bool secondRunAnswered() const { return secondDialogs && secondDialogs->seen() == secondAnswerCount; }

    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&edit, Qt::Key(key), modifiers);
    }

    std::string text() const { return edit.toPlainText().toStdString(); }

    std::unique_ptr<ModalAnswers> dialogs;
    std::unique_ptr<ModalAnswers> secondDialogs;
    std::size_t secondAnswerCount = 0;
    bool stepsDone = false;
};

// Each change of the main window's state, with what the run had done by then.
class StateChanges : public QObject {
public:
    struct Change {
        bool minimized;
        bool solving;
        bool resultsWritten;
    };

    // Must be made before the run starts, or the change to minimised could be missed. The window
    // has to outlive this object; Qt drops the event filter when the object is destroyed.
    explicit StateChanges(const CalcWindow& window) : window(window) { window.mainWindow()->installEventFilter(this); }

    std::vector<Change> changes;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt sends this event after the state has changed, so isMinimized gives the new state. The
        // other two values are taken at the same moment, which ties the state to the progress of
        // the run.
        if (event->type() == QEvent::WindowStateChange) {
            changes.push_back({window.mainWindow()->isMinimized(), window.isSolvingOde(),
                               editWindow(window).toPlainText().contains("| Integration started")});
        }
        // False passes the event on, so that the window still handles it.
        return false;
    }

    const CalcWindow& window;
};

// What the user does to the text while a run integrates, and where its results land.
struct Placement {
    const char* name;
    QString text;
    int closingLine;
    // The text reaches the edit window by the Edit menu's Paste, not set.
    bool pasted;
    std::function<void(CalcWindow&, QPlainTextEdit&)> steps;
    // The whole text expected at the end, not just what the run adds.
    QString result;
};

// GoogleTest finds this function through the namespace of Placement, so the two must stay
// together. It makes a failure show the case's name instead of raw bytes.
void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

class ResultPlacementTest : public SolveOdeThreadTest, public testing::WithParamInterface<Placement> {};

void selectLines(QPlainTextEdit& edit, int first, int last)
{
    QTextCursor lines(edit.document()->findBlockByNumber(first));
    const QTextBlock lastLine = edit.document()->findBlockByNumber(last);
    lines.setPosition(lastLine.position() + lastLine.length() - 1, QTextCursor::KeepAnchor);
    edit.setTextCursor(lines);
}

void pasteText(CalcWindow& window, const QString& text)
{
    QApplication::clipboard()->setText(text);
    menuItem(window, "Edit", "Paste").trigger();
}

}  // namespace

TEST_P(ResultPlacementTest, ResultsOfARunLandInTheText)
{
    const Placement& c = GetParam();
    // A pasted case starts from an empty text, so that undoing the paste takes the block away
    // again.
    setEditText(*window, c.pasted ? "" : c.text, 0);
    if (c.pasted)
        pasteText(*window, c.text);
    startRunThen(c.closingLine, [this, &c] { c.steps(*window, edit); });

    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), c.result.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    TextChangedDuringTheRun, ResultPlacementTest,
    testing::Values(Placement{"selectAllAndDelete", oscillatorBlock, 3, false,
                              [](CalcWindow&, QPlainTextEdit& edit) {
                                  edit.selectAll();
                                  QTest::keyClick(&edit, Qt::Key_Delete);
                              },
                              oscillatorResult},
                    Placement{
                        "clearAll", oscillatorBlock, 3, false,
                        [](CalcWindow& window, QPlainTextEdit&) { menuItem(window, "Edit", "Clear All").trigger(); },
                        oscillatorResult},
                    Placement{"undoOfThePasteThatBroughtTheBlock", oscillatorBlock, 3, true,
                              [](CalcWindow& window, QPlainTextEdit&) { menuItem(window, "Edit", "Undo").trigger(); },
                              oscillatorResult},
                    Placement{"lastLineDeletedWithTheBlock", "first\n" + oscillatorBlock, 4, false,
                              [](CalcWindow&, QPlainTextEdit& edit) {
                                  // The empty line left by the deletion takes the first line of
                                  // the results, so no blank line is expected after "first".
                                  selectLines(edit, 1, 4);
                                  QTest::keyClick(&edit, Qt::Key_Delete);
                              },
                              "first\n" + oscillatorResult},
                    Placement{"blockReplacedByAPaste", "first\n" + oscillatorBlock + "\nlast", 4, false,
                              [](CalcWindow& window, QPlainTextEdit& edit) {
                                  // Two lines take the place of the block's four. The results are
                                  // expected below the first of them, which splits the pasted
                                  // text.
                                  selectLines(edit, 1, 4);
                                  pasteText(window, "pasted one\npasted two");
                              },
                              "first\npasted one\n" + oscillatorResult + "pasted two\nlast"},
                    Placement{"lastSessionLoadedAbove", oscillatorBlock, 3, false,
                              [](CalcWindow&, QPlainTextEdit& edit) {
                                  ASSERT_TRUE(writeWholeFile("LastSess", "loaded\r\n\x1A"));
                                  QTest::keyClick(&edit, Qt::Key_Home, Qt::ControlModifier);
                                  QTest::keyClick(&edit, Qt::Key_F4);
                              },
                              "loaded\n\n" + oscillatorBlock + "\n" + oscillatorResult}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolveOdeThreadTest, TwoRunsOnOneBlockBothWriteBelowIt)
{
    setEditText(*window, oscillatorBlock + "\nend", 3);
    // Both runs write the same text, so the comparison shows that each result arrived once between
    // block and "end", but not which came first.
    startRunThen(3, [this] { startSecondRun(3, oscillatorAnswers); });
    ASSERT_TRUE(waitUntil([this] { return secondRunAnswered(); }));

    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), (oscillatorBlock + "\n" + oscillatorResult + oscillatorResult + "end").toStdString());
}

TEST_F(SolveOdeThreadTest, ResultsLandBelowTheirBlockWhileTheUserGoesOnTyping)
{
    setEditText(*window, oscillatorBlock + "\nend", 3);
    startRunThen(3, [this] {
        // Return after "typed above" pushes the block down a line while its run is going; the
        // typing at the end must stay below the results.
        type(Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(&edit, "typed above");
        type(Qt::Key_Return);
        type(Qt::Key_End, Qt::ControlModifier);
        type(Qt::Key_Return);
        QTest::keyClicks(&edit, "typed below");
    });

    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), ("typed above\n" + oscillatorBlock + "\n" + oscillatorResult + "end\ntyped below").toStdString());
}

TEST_F(SolveOdeThreadTest, CalculateDuringALongIntegrationReturnsAtOnce)
{
    setEditText(*window, oscillatorBlock + "\n2+3", 3);
    startRunThen(3, [this] {
        type(Qt::Key_End, Qt::ControlModifier);
        type(Qt::Key_Right, Qt::ControlModifier);
        // Checked inside the steps, where the integration is still going: the sum must already
        // stand there as soon as the key press returns.
        EXPECT_EQ(text(), (oscillatorBlock + "\n2+3 = 5\n").toStdString());
    });

    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), (oscillatorBlock + "\n" + oscillatorResult + "2+3 = 5\n").toStdString());
}

TEST_F(SolveOdeThreadTest, SecondSolveOdeRunsBesideTheFirst)
{
    setEditText(*window, oscillatorBlock + "\n" + growthBlock, 3);
    startRunThen(3, [this] { startSecondRun(6, growthAnswers); });
    ASSERT_TRUE(waitUntil([this] { return secondRunAnswered(); }));

    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), (oscillatorBlock + "\n" + oscillatorResult + growthBlock + "\n" + growthResult).toStdString());
}

// The run's thread reads the block only once the main thread is free again,
// after the cursor has gone elsewhere.
TEST_F(SolveOdeThreadTest, WorksOnTheBlockAtTheCursorOfItsCommand)
{
    setEditText(*window, "first\n" + growthBlock, 3);
    dialogs = std::make_unique<ModalAnswers>(growthAnswers, solveOdeWait);
    // Given directly and not through startRun, which would wait for the dialogs and so let the run
    // go ahead before the cursor has moved.
    giveCommand(*window, CMD_SOLVE_ODE, Way::key);
    type(Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(&edit, "typed ");

    ASSERT_TRUE(waitUntil([this] { return dialogs->seen() == growthAnswers.size(); }, solveOdeWait));
    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), ("typed first\n" + growthBlock + "\n" + growthResult).toStdString());
}

TEST_F(SolveOdeThreadTest, ResultsGoWhereTheBlockStoodWhenItIsDeleted)
{
    setEditText(*window, "first\n" + oscillatorBlock + "\nlast", 4);
    startRunThen(4, [this] {
        QTextCursor lines(edit.document()->findBlockByNumber(1));
        lines.setPosition(edit.document()->findBlockByNumber(5).position(), QTextCursor::KeepAnchor);
        lines.removeSelectedText();
        ASSERT_EQ(text(), "first\nlast");
    });
    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_EQ(text(), ("first\nlast\n" + oscillatorResult).toStdString());
}

TEST_F(SolveOdeThreadTest, MinimisedWhileCalculatingWhenTicked)
{
    setEditText(*window, oscillatorBlock, 3);
    StateChanges states(*window);
    startRun(3, {answerByTyping("1\n"), answerByTyping("\n"), answerByTyping("\t10000\t\t\t \n")});
    EXPECT_EQ(window->minimizeWhileCalculating, 1);
    ASSERT_TRUE(waitForSolveOde(*window));
    EXPECT_TRUE(waitUntil([this] { return !window->mainWindow()->isMinimized(); }));
    // One single change must meet the three conditions together; a window minimised before the run
    // or after its results would not count.
    EXPECT_TRUE(std::ranges::any_of(states.changes, [](const StateChanges::Change& change) {
        return change.minimized && change.solving && !change.resultsWritten;
    })) << "not minimised while calculating";
    EXPECT_TRUE(edit.toPlainText().startsWith(oscillatorBlock + "\n| Integration started at x=0, ended at x=10000\n"));
}

TEST_F(SolveOdeThreadTest, CloseWithOkDuringAnIntegrationStopsItWithoutResults)
{
    setEditText(*window, endlessBlock, 3);
    startRun(3, endlessAnswers);
    ASSERT_TRUE(window->isSolvingOde());
    const bool endedByItself = runMessageLoop([this] {
        // The answer has to be in place before the key press, since seen() is checked as soon as
        // that returns.
        const ModalAnswer ok(answerWithButton("OK"));
        type(Qt::Key_F3);
        EXPECT_TRUE(ok.seen());
    });
    EXPECT_TRUE(endedByItself);
    ASSERT_TRUE(waitForSolveOde(*window));
    // An unchanged text shows that the stopped run wrote nothing.
    EXPECT_EQ(shortened(edit.toPlainText()), shortened(endlessBlock));
}
