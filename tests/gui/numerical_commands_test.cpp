/*
 * Runs the integration, find-zero, statistic and solve-ODE commands through a live main window and
 * checks the text, cursor and dialogs that result. A test puts text in the edit window with the
 * cursor on a chosen line, then run() readies the dialog answers, gives the command and waits for
 * its end. What the dialogs showed is copied into the fixture, where the test reads it beside the
 * edit window. The cases of one test share a window, so whatever one command leaves behind is
 * there for the next.
 */
#include "ModalAnswers.h"
#include "command_driver.h"
#include "main_window_driver.h"
#include "tests/support/engine_leftovers.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class NumericalCommandTest : public MainWindowTest {
protected:
    // Gives the command with the dialog answers ready and waits until it has ended.
    void run(CommandId command, Way way, const std::vector<ModalAnswer::Answer>& answers)
    {
        // The loop below appends, so without this the titles and texts of an earlier case would
        // come first and titles[0] would belong to the wrong run.
        titles.clear();
        texts.clear();
        // The answers must be in place before the command is given, because a modal dialog stays
        // open until something answers it.
        const ModalAnswers dialogs(answers, solveOdeWait);
        giveCommand(*window, command, way);
        // The dialogs are counted only after this wait, when no more can come. A failed ASSERT
        // leaves run() alone; the calling test goes on to its own checks.
        ASSERT_TRUE(waitForSolveOde(*window));
        dialogsSeen = dialogs.seen();
        // Only answers that met a dialog are copied, so a spare one adds no entry. Copies are
        // needed because dialogs ends with this call.
        for (std::size_t i = 0; i < dialogsSeen; ++i) {
            titles.push_back(dialogs.answer(i).title());
            texts.push_back(dialogs.answer(i).text());
        }
    }

    std::string text() const { return edit.toPlainText().toStdString(); }

    std::size_t dialogsSeen = 0;
    QStringList titles;
    QStringList texts;
};

// Makes one answer per dialog, in the same order. A tab in the keys moves to the next field and a
// newline is Enter, so "0\t1\n" fills two fields and accepts them. An empty list gives no answers,
// as the statistic cases need.
std::vector<ModalAnswer::Answer> typed(const std::vector<std::string>& keys)
{
    std::vector<ModalAnswer::Answer> answers;
    for (const std::string& each : keys)
        answers.push_back(answerByTyping(each));
    return answers;
}

}  // namespace

TEST_F(NumericalCommandTest, WorkedExamplesWriteTheirResultLinesAndLeaveTheCursorOnTheBlankLine)
{
    struct Case {
        const char* name;
        CommandId command;
        Way way;
        QString text;
        // Counted from 0. For a block in braces over several lines it is the line of the closing
        // brace, and the equations are looked for above it.
        int line;
        std::vector<std::string> dialogKeys;  // typed into each dialog in turn
        QString result;
        int cursorLine;
    };
    // Limits are read up to the first character that fits no number: abc counts as 0 and 2.5kg as
    // 2.5, so the integral of 1 is 2.5. The standard deviation divides by the count less one: for
    // 1 to 5 the squared deviations add up to 10, and the root of 10/4 is 1.5811. An even count
    // gives both middle values, the larger first. In the block y2, -y1 the lines are the
    // derivatives of y1 and y2, so starting from 1 and 0 they end near cos 1 = 0.5403 and -sin 1 =
    // -0.8415.
    const Case cases[] = {
        {"integration of x^2 on [0, 1]",
         CMD_INTEGRATION,
         Way::key,
         "x^2\nnext",
         0,
         {"0\t1\n"},
         "x^2\n"
         "| Integration of function above with the input values: x1=0, x2=1, fractional accuracy=1e-05 give\n"
         "| Integral=0.333333333333333, accuracy=0\n"
             + separator + "\nnext",
         4},
        {"integration drops an earlier result and comment, limits as entered",
         CMD_INTEGRATION,
         Way::menu,
         "  x^2 = 0.3 |area",
         0,
         {"1\t0\n"},
         "x^2\n"
         "| Integration of function above with the input values: x1=1, x2=0, fractional accuracy=1e-05 give\n"
         "| Integral=-0.333333333333333, accuracy=0\n"
             + separator + "\n",
         4},
        {"integration reads numbers as far as they go",
         CMD_INTEGRATION,
         Way::button,
         "1",
         0,
         {"abc\t2.5kg\n"},
         "1\n"
         "| Integration of function above with the input values: x1=0, x2=2.5, fractional accuracy=1e-05 give\n"
         "| Integral=2.5, accuracy=0\n"
             + separator + "\n",
         4},
        {"find zero of x^2-2 from 1 to 2",
         CMD_FIND_ZERO,
         Way::button,
         "first\nx^2-2\nnext",
         1,
         {"1\t2\n"},
         "first\nx^2-2 = 0\n"
         "| A solution of the function above with the input values:  x1=1, x2=2, desired accuracy=1e-05 is\n"
         "| x=1.41421356205732, y=-8.93145557512298e-10\n"
             + separator + "\nnext",
         5},
        {"find zero with the same sign",
         CMD_FIND_ZERO,
         Way::key,
         "x^2+1",
         0,
         {"-1\t1\n"},
         "x^2+1\n"
         "| The input values: x1=-1 and x2=1 gives same sign in entered function.\n"
         "| Give new input values for at least one of those x-values, please.\n"
             + separator + "\n",
         4},
        {"find zero with the default start values",
         CMD_FIND_ZERO,
         Way::menu,
         "x-1",
         0,
         {"\n"},
         "x-1\n"
         "| The input values: x1=0 and x2=0 gives same sign in entered function.\n"
         "| Give new input values for at least one of those x-values, please.\n"
             + separator + "\n",
         4},
        {"statistic of 1,2,3,4,5",
         CMD_STATISTIC,
         Way::key,
         "1,2,3,4,5\nnext",
         0,
         {},
         "1,2,3,4,5\n| Meanvalue=3\n| Standard deviation = 1.58113883008419\n| Minvalue=1, maxvalue=5\n"
         "| Number of values = 5\n| Medianvalue = 3\n"
             + separator + "\nnext",
         7},
        {"statistic of 4, 1, 3, 2 on a last line without line end",
         CMD_STATISTIC,
         Way::menu,
         "4, 1, 3, 2",
         0,
         {},
         "4, 1, 3, 2\n| Meanvalue=2.5\n| Standard deviation = 1.29099444873581\n| Minvalue=1, maxvalue=4\n"
         "| Number of values = 4\n"
         "| An even number of values were found therefore two values are given as median:\n"
         "| median1 = 3, median2 = 2\n"
             + separator + "\n",
         8},
        {"statistic keeps the comment on its line",
         CMD_STATISTIC,
         Way::button,
         "-5, -1, -3 |c",
         0,
         {},
         "-5, -1, -3 |c\n| Meanvalue=-3\n| Standard deviation = 2\n| Minvalue=-5, maxvalue=-1\n"
         "| Number of values = 3\n| Medianvalue = -3\n"
             + separator + "\n",
         7},
        {"solve ode of the block y2, -y1",
         CMD_SOLVE_ODE,
         Way::key,
         "{\ny2\n-y1\n}\nnext",
         3,
         {"1\n", "\n", "\t1\n"},
         "{\ny2\n-y1\n}\n"
         "| Integration started at x=0, ended at x=1\n"
         "| Initial value for y1= 1, Final value for y1= 0.540301828309477\n"
         "| Initial value for y2= 0, Final value for y2= -0.841471597138259\n"
         "| Number of loops in Runge-Kutta routine was 20\n"
         "| Desired accuracy was 1e-05\n"
             + separator + "\nnext",
         10},
        {"solve ode of one line",
         CMD_SOLVE_ODE,
         Way::menu,
         "y1 |growth",
         0,
         {"1\n", "\t1\n"},
         "y1 |growth\n"
         "| Integration started at x=0, ended at x=1\n"
         "| Initial value for y1= 1, Final value for y1= 2.71828326855113\n"
         "| Number of loops in Runge-Kutta routine was 20\n"
         "| Desired accuracy was 1e-05\n"
             + separator + "\n",
         6},
        {"solve ode of an empty block",
         CMD_SOLVE_ODE,
         Way::button,
         "{\n}",
         1,
         {"\t1\n"},
         "{\n}\n"
         "| Integration started at x=0, ended at x=1\n"
         "| Number of loops in Runge-Kutta routine was 17\n"
         "| Desired accuracy was 1e-05\n"
             + separator + "\n",
         6},
        {"solve ode of braces on one line, a block without equations",
         CMD_SOLVE_ODE,
         Way::key,
         "{ }",
         0,
         {"\t1\t0\n"},
         "{ }\n"
         "| Integration started at x=0, ended at x=1\n"
         "| Number of loops in Runge-Kutta routine was 17\n"
         "| Desired accuracy was 0\n"
             + separator + "\n",
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setEditText(*window, c.text, c.line);
        run(c.command, c.way, typed(c.dialogKeys));
        // Statistic asks nothing. Solve ODE asks once per equation and once more for the range, so
        // two equations need three key strings and an empty block needs one.
        EXPECT_EQ(dialogsSeen, c.dialogKeys.size());
        EXPECT_EQ(text(), c.result.toStdString());
        EXPECT_EQ(cursorLine(), c.cursorLine);
        EXPECT_TRUE(cursorAtLineStart());
        EXPECT_EQ(engineLeftovers(*window), "");
    }
}

// Three equations bring three initial-value dialogs and then the ODE dialog. OK takes each
// default, and Cancel in the fourth ends the command there.
TEST_F(NumericalCommandTest, DialogsAskInTurnWithTheirPromptsAndDefaults)
{
    setEditText(*window, "{\ny2\ny3\n-y1\n}", 4);
    run(CMD_SOLVE_ODE, Way::key,
        {answerWithButton("OK"), answerWithButton("OK"), answerWithButton("OK"), answerWithButton("Cancel")});
    // Has to be an ASSERT: with fewer dialogs texts[1] below would be out of range.
    ASSERT_EQ(dialogsSeen, 4u);
    const QStringList expectedTitles{"Initialization of Y-values", "Initialization of Y-values",
                                     "Initialization of Y-values", "ODE solving (Runge Kutta)"};
    EXPECT_EQ(titles, expectedTitles);
    EXPECT_EQ(texts[1], "Initialization 2 of 3\ny2=");
}

TEST_F(NumericalCommandTest, CancelAtAnyDialogWritesNothing)
{
    struct Case {
        const char* name;
        CommandId command;
        QString text;
        int line;
        std::vector<ModalAnswer::Answer> answers;
        std::size_t dialogsSeen;
    };
    // A spare answer behind the cancelled dialog. If the command went on asking after Cancel, the
    // next dialog would take this OK and the count would be 3 instead of 2.
    const ModalAnswer::Answer noMore = answerWithButton("OK");
    // In the last case four tabs lead from the first field to the check box, the blank ticks it
    // and \x1b is Escape.
    const Case cases[] = {
        {"integration, Cancel after typing",
         CMD_INTEGRATION,
         "x^2",
         0,
         {answerByTypingThenButton("1\t2", "Cancel")},
         1},
        {"integration, Escape", CMD_INTEGRATION, "x^2", 0, {answerByTyping("1\x1b")}, 1},
        {"find zero, Cancel", CMD_FIND_ZERO, "1\nx-1", 1, {answerWithButton("Cancel")}, 1},
        {"find zero, title bar close", CMD_FIND_ZERO, "x-1", 0, {[](QWidget& modal) { modal.close(); }}, 1},
        {"solve ode, Cancel in the second of three initial values",
         CMD_SOLVE_ODE,
         "{\ny2\ny3\n-y1\n}",
         4,
         {answerByTyping("1\n"), answerWithButton("Cancel"), noMore},
         2},
        {"solve ode, Escape in the ode dialog after ticking the option",
         CMD_SOLVE_ODE,
         "y1",
         0,
         {answerByTyping("1\n"), answerByTyping("\t\t\t\t \x1b"), noMore},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setEditText(*window, c.text, c.line);
        // Taken after setEditText, which places the cursor. It is a character offset, so a move
        // within the line would be noticed too.
        const int cursorBefore = edit.textCursor().position();
        run(c.command, Way::key, c.answers);
        EXPECT_EQ(dialogsSeen, c.dialogsSeen);
        EXPECT_EQ(text(), c.text.toStdString());
        EXPECT_EQ(edit.textCursor().position(), cursorBefore);
        EXPECT_EQ(engineLeftovers(*window), "");
        // The case that ticks the option before Escape would fail here if the dialog stored the
        // tick at once instead of on OK.
        EXPECT_EQ(window->minimizeWhileCalculating, 0);
    }
}

TEST_F(NumericalCommandTest, RejectedInputIsReportedBeforeAnyDialog)
{
    struct Case {
        const char* name;
        CommandId command;
        QString text;
        int line;
        QString title;
        QString message;
        int errorLine;
        // Statistic selects the rejected value together with the commas around it, hence ",abc,"
        // where the other commands select "abc".
        QString selected;
    };
    const Case cases[] = {
        {"integration of y1", CMD_INTEGRATION, "1\ny1+x", 1, "Error Message", "Variable not allowed for issued command",
         1, "y1"},
        {"find zero of an unknown name", CMD_FIND_ZERO, "2+abc*x", 0, "Error Message", "Unknown expression", 0, "abc"},
        {"find zero on a result line", CMD_FIND_ZERO, "x\n| x=0, y=0", 1, "Nothing to do", "Missing expression", 1, ""},
        {"integration on the separator line", CMD_INTEGRATION, separator, 0, "Nothing to do", "Missing expression", 0,
         ""},
        {"statistic of a list with a name", CMD_STATISTIC, "1,2,abc,4", 0, "Error Message",
         "Expression not accepted in statistical operation", 0, ",abc,"},
        {"statistic of an empty line", CMD_STATISTIC, "1\n\t \n2", 1, "Nothing to do", "Missing expression", 1, ""},
        {"solve ode of a block with an unknown name", CMD_SOLVE_ODE, "{\ny2\n-y1+abc\n}", 3, "Error Message",
         "Unknown expression", 2, "abc"},
        {"solve ode of a block with an empty line", CMD_SOLVE_ODE, "{\ny2\n |note\n}", 3, "Nothing to do",
         "Missing expression", 3, ""},
        {"solve ode without an opening brace", CMD_SOLVE_ODE, "y2\n-y1\n}", 2, "Error Message",
         "No left curl paranthese is found ({)", 2, ""},
        {"solve ode with the closing brace on the first line", CMD_SOLVE_ODE, "}\n{", 0, "Error Message",
         "No left curl paranthese is found ({)", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setEditText(*window, c.text, c.line);
        // OK closes the message box. Cancel is held ready for a parameter dialog that must not
        // come; it would close that dialog, and the count of 2 would then fail the check below.
        run(c.command, Way::key, {answerWithButton("OK"), answerWithButton("Cancel")});
        ASSERT_EQ(dialogsSeen, 1u) << "no dialog after the report";
        EXPECT_EQ(titles[0].toStdString(), c.title.toStdString());
        EXPECT_EQ(texts[0].toStdString(), c.message.toStdString());
        EXPECT_EQ(text(), c.text.toStdString());
        EXPECT_EQ(cursorLine(), c.errorLine);
        EXPECT_EQ(edit.textCursor().selectedText().toStdString(), c.selected.toStdString());
        EXPECT_EQ(engineLeftovers(*window), "");
    }
}

// A second run does not replace the earlier block but puts the new one between it and the
// expression, so the newest result is on top.
TEST_F(NumericalCommandTest, CommandRunAgainOnItsOwnOutput)
{
    struct Case {
        const char* name;
        CommandId command;
        QString text;
        std::vector<std::string> dialogKeys;
        QString result;
    };
    const QString integral = "| Integration of function above with the input values: x1=0, x2=1, fractional "
                             "accuracy=1e-05 give\n| Integral=0.5, accuracy=0\n";
    const QString statistics = "| Meanvalue=2\n| Standard deviation = 1\n| Minvalue=1, maxvalue=3\n"
                               "| Number of values = 3\n| Medianvalue = 2\n";
    const QString zero = "| A solution of the function above with the input values:  x1=0, x2=2, desired "
                         "accuracy=1e-05 is\n| x=1, y=0\n";
    const Case cases[] = {
        {"integration: the new block in place of the line, the old one after it",
         CMD_INTEGRATION,
         "x",
         {"0\t1\n"},
         "x\n" + integral + separator + "\n" + integral + separator + "\n"},
        {"find zero: the earlier \" = 0\" is cut off",
         CMD_FIND_ZERO,
         "x-1",
         {"0\t2\n"},
         "x-1 = 0\n" + zero + separator + "\n" + zero + separator + "\n"},
        {"statistic: the second block above the first",
         CMD_STATISTIC,
         "1,2,3",
         {},
         "1,2,3\n" + statistics + separator + "\n" + statistics + separator + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int pass = 0; pass < 2; ++pass) {
            setEditText(*window, pass == 0 ? c.text : edit.toPlainText(), 0);
            run(c.command, Way::key, typed(c.dialogKeys));
        }
        EXPECT_EQ(text(), c.result.toStdString());
    }
}
