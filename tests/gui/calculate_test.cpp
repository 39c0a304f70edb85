/*
 * Types lines into the edit window, gives Calculate and compares the whole text, the cursor and
 * any message box with a table. The first test takes a new window for each way of giving the
 * command, while the others share the fixture's window and empty its text before each case.
 * Accepted input is rewritten in place and the cursor goes on to the next line. Refused input must
 * leave the text as it was, and the refusal shows in the box and in the cursor or selection.
 */
#include "main_window_driver.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/engine_leftovers.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

class CalculateTest : public MainWindowTest {
protected:
    QString text() const { return edit.toPlainText(); }
    void calculate() { pressKey(Qt::Key_Right, Qt::ControlModifier); }
};

}  // namespace

TEST(Calculate, MenuKeyAndToolBarButtonEachCalculate)
{
    struct Case {
        const char* name;
        std::function<void(CalcWindow&)> give;
    };
    const Case cases[] = {
        {"Operations menu", [](CalcWindow& w) { menuItem(w, "Operations", "Calculate").trigger(); }},
        {"Ctrl+Right", [](CalcWindow&) { pressKey(Qt::Key_Right, Qt::ControlModifier); }},
        // Cut, Copy, Paste, then Calculate.
        {"tool-bar button", [](CalcWindow& w) { QTest::mouseClick(toolBarButtons(w)[3], Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The directory is declared before the window, so the window is destroyed first, while the
        // directory it works in still exists.
        const WorkingDirectory directory;
        const auto window = startMainWindow();
        typeLines({"2+3"});
        c.give(*window);
        EXPECT_EQ(editWindow(*window).toPlainText(), "2+3 = 5\n");
        // "2+3 = 5" has seven characters and the line end is the eighth, so position 8 is the
        // start of the line below.
        EXPECT_EQ(editWindow(*window).textCursor().position(), 8);
    }
}

TEST_F(CalculateTest, ReplacesTheLineByTheInputTextAndItsValue)
{
    struct Case {
        const char* name;
        QStringList lines;
        int line;
        QString result;
        int cursorLine;
    };
    // The blank before a comment stays: "2+3 |sum" gives two blanks before the equals sign, one
    // typed and one from the " = " that is added. An earlier result goes together with the blank
    // before it, so "2+3 = 5" comes out unchanged and can be calculated any number of times.
    const Case cases[] = {
        {"sum", {"2+3"}, 0, "2+3 = 5\n", 1},
        {"earlier result replaced", {"2+3 = 7"}, 0, "2+3 = 5\n", 1},
        {"comment cut, blank before it kept", {"2+3 |sum"}, 0, "2+3  = 5\n", 1},
        {"result and comment cut", {"2+3 = 5 |note"}, 0, "2+3 = 5\n", 1},
        {"equals sign inside a comment", {"2+3 |note = 1"}, 0, "2+3  = 5\n", 1},
        {"blanks and tabs at both ends", {"   2*3\t  "}, 0, "2*3 = 6\n", 1},
        {"line between others", {"1+1", "2*4", "end"}, 1, "1+1\n2*4 = 8\nend", 2},
        {"own output again", {"2+3 = 5", "7"}, 0, "2+3 = 5\n7", 1},
        {"fifteen digits", {"1/3"}, 0, "1/3 = 0.333333333333333\n", 1},
        {"trailing zeros dropped", {"0.1+0.2"}, 0, "0.1+0.2 = 0.3\n", 1},
        {"large in exponent form", {"10^20"}, 0, "10^20 = 1e+20\n", 1},
        {"small in exponent form", {"1/100000"}, 0, "1/100000 = 1e-05\n", 1},
        {"degrees at start", {"sin(30)"}, 0, "sin(30) = 0.5\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit.clear();
        typeLines(c.lines);
        moveCursorToLine(c.line);
        calculate();
        EXPECT_EQ(text(), c.result);
        EXPECT_EQ(cursorLine(), c.cursorLine);
        EXPECT_TRUE(cursorAtLineStart());
        EXPECT_FALSE(edit.textCursor().hasSelection());
    }
}

TEST_F(CalculateTest, RepeatingWorksDownTheLines)
{
    typeLines({"1+1", "2+2", "3+3"});
    moveCursorToLine(0);
    // Nothing moves the cursor between the rounds, as Calculate itself puts it at the start of the
    // next line. The third round adds a line end behind the last line, so the cursor ends on a new
    // empty line, number 3 counted from 0.
    for (int i = 0; i < 3; ++i)
        calculate();
    EXPECT_EQ(text(), "1+1 = 2\n2+2 = 4\n3+3 = 6\n");
    EXPECT_EQ(cursorLine(), 3);
}

TEST_F(CalculateTest, LineWithNothingToComputeReportsMissingExpression)
{
    struct Case {
        const char* name;
        QStringList lines;
        int line;
    };
    // A line that begins with a bar is a comment from its first character, so nothing before the
    // bar is left to calculate, even where figures or an equals sign follow.
    const Case cases[] = {
        {"empty text", {""}, 0},
        {"blanks and tabs", {"1", "  \t "}, 1},
        {"result line", {"x^2", "| Integral=0.333333333333333, accuracy=1e-06"}, 1},
        {"separator line", {"|_______________________________________________________", " "}, 0},
        {"blank line after the separator", {"|_______________________________________________________", " "}, 1},
        {"comment alone", {"|note = 2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit.clear();
        typeLines(c.lines);
        moveCursorToLine(c.line);
        const QString before = text();
        const int cursorBefore = edit.textCursor().position();

        // Set up before the command is given, because the box is modal and calculate() does not
        // come back until it has been answered.
        const ModalAnswer answer(answerWithButton("OK"));
        calculate();
        EXPECT_TRUE(answer.seen());
        EXPECT_EQ(answer.title(), "Nothing to do");
        EXPECT_EQ(answer.text(), "Missing expression");
        EXPECT_EQ(text(), before);
        EXPECT_EQ(edit.textCursor().position(), cursorBefore);
    }
}

TEST_F(CalculateTest, RejectedExpressionIsReportedAndItsPlaceSelected)
{
    struct Case {
        const char* name;
        QString line;
        QString message;
        QString selected;
    };
    // The last column is what must be selected afterwards. In "2+*3" that is the number with the
    // operator behind it, in "2(3)" the number with the parenthesis. Where a parenthesis meets its
    // neighbour without an operator, the box has its title but no text, so the selection alone
    // tells the user the place.
    const Case cases[] = {
        {"unknown name", "2+abc*3", "Unknown expression", "abc"},
        {"operator after operator", "2+*3", "Unknown expression", "2+"},
        {"function without argument", "2*sin", "Unknown expression", "sin"},
        {"unclosed parenthesis", "(2+abc", "Unknown expression", "abc"},
        {"blanks before the input", "   2+abc", "Unknown expression", "abc"},
        {"variable", "2+x*3", "Variable not allowed for issued command", "x"},
        {"variable first", "x+1", "Variable not allowed for issued command", "x"},
        {"parenthesis after parenthesis", "(2)(3)", "", "("},
        {"parenthesis after number", "2(3)", "", "2("},
        {"number after parenthesis", "(2)3", "", "3"},
        {"input begins with an operator", "*2", "Unknown expression", ""},
        {"operator first after blanks", "  *2", "Unknown expression", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit.clear();
        // The refused line stands between two others, so a selection reckoned from the start of
        // the text instead of the start of the line would show up as wrong.
        typeLines({"1", c.line, "3"});
        moveCursorToLine(1);
        const QString before = text();

        const ModalAnswer answer(answerWithButton("OK"));
        calculate();
        EXPECT_TRUE(answer.seen());
        EXPECT_EQ(answer.title(), "Error Message");
        EXPECT_EQ(answer.text(), c.message);
        EXPECT_EQ(text(), before);
        EXPECT_EQ(edit.textCursor().selectedText(), c.selected);
        EXPECT_EQ(cursorLine(), 1);
        // With nothing to select, the cursor goes to column 0, also for "  *2", where the operator
        // itself stands in column 2.
        if (c.selected.isEmpty()) {
            EXPECT_TRUE(cursorAtLineStart());
        }

        // The cases share one window, so an expression left in the engine by one refusal would
        // still be there for the next.
        EXPECT_EQ(engineLeftovers(*window), "");
        EXPECT_EQ(window->expressionCount, 0u);
    }
}
