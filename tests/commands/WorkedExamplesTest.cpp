/*
 * Plays whole commands through the main window and compares the complete text afterwards. Each row
 * gives the starting text, the command with its way in, and the keys for every dialog. The test
 * prepares the answers, gives the command, waits if it was an ODE run, and then checks text,
 * cursor and engine. Since the whole text is compared, a change of wording or number format in the
 * results shows up here.
 */
#include "tests/commands/CommandWindow.h"
#include "tests/commands/ModalAnswers.h"

#include <string>
#include <vector>

namespace {

// The space after the line break is part of the output: it makes up the "blank" line on which the
// cursor is left.
const std::string separator = "|_______________________________________________________\n ";

// One command with its input and the exact outcome; both line numbers count from 0.
struct Example {
    const char* name;
    CommandId command;
    Way way;
    const char* text;
    int cursorLine;
    // Empty for statistics, which asks nothing. The ODE command asks for one initial value per
    // equation and then for the range, so two equations need three entries.
    std::vector<std::string> dialogKeys;  // one answer typed into each dialog in turn
    std::string result;
    int resultCursorLine;  // at its start
};

void PrintTo(const Example& row, std::ostream* out) { *out << row.name; }

class WorkedExample : public CommandWindow, public testing::WithParamInterface<Example> {};

TEST_P(WorkedExample, WritesItsResultLinesAndLeavesTheCursorOnTheBlankLine)
{
    const Example& c = GetParam();
    setText(c.text, c.cursorLine);
    std::vector<Answer> answers;
    for (const std::string& keys : c.dialogKeys)
        answers.push_back(typing(keys));
    // Has to exist before give(), which does not return while a dialog is open.
    ModalAnswers dialogs(answers);

    give(c.command, c.way);
    // The other commands are finished when give() returns; only the ODE run continues beyond it.
    if (c.command == CMD_SOLVE_ODE) {
        ASSERT_TRUE(waitForSolveOde());
    }

    // Fails if fewer dialogs opened than the row has answers for.
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(text(), c.result);
    EXPECT_EQ(cursorLine(), c.resultCursorLine);
    EXPECT_TRUE(cursorAtLineStart());
    EXPECT_TRUE(window->opCount.empty() && window->operandCount.empty() && window->operandValue.empty())
        << "the engine is left empty";
}

// The numbers can be checked by hand. Swapping the limits of x^2 turns 1/3 into -1/3. x^2+1 is 2
// at both -1 and 1, so no root is sought and " = 0" is not added. For 1 to 5 the squared
// deviations sum to 10, and the root of 10 / 4 is 1.5811, so the divisor is n - 1. With y1' = y2,
// y2' = -y1 and the start 1, 0, the ends are close to cos 1 and -sin 1. An empty block has no
// initial values, so only the range dialog opens.
INSTANTIATE_TEST_SUITE_P(
    Commands, WorkedExample,
    testing::Values(
        Example{"integrationOfXSquared", CMD_INTEGRATION, Way::key, "x^2\nnext", 0, {"0\t1\n"},
                "x^2\n"
                "| Integration of function above with the input values: x1=0, x2=1, fractional accuracy=1e-05 give\n"
                "| Integral=0.333333333333333, accuracy=0\n" + separator + "\nnext",
                4},
        Example{"integrationDropsAnEarlierResultAndComment", CMD_INTEGRATION, Way::menu, "  x^2 = 0.3 |area", 0,
                {"1\t0\n"},
                "x^2\n"
                "| Integration of function above with the input values: x1=1, x2=0, fractional accuracy=1e-05 give\n"
                "| Integral=-0.333333333333333, accuracy=0\n" + separator + "\n",
                4},
        Example{"findZeroOfXSquaredMinusTwo", CMD_FIND_ZERO, Way::button, "first\nx^2-2\nnext", 1, {"1\t2\n"},
                "first\nx^2-2 = 0\n"
                "| A solution of the function above with the input values:  x1=1, x2=2, desired accuracy=1e-05 is\n"
                "| x=1.41421356205732, y=-8.93145557512298e-10\n" + separator + "\nnext",
                5},
        Example{"findZeroWithTheSameSign", CMD_FIND_ZERO, Way::key, "x^2+1", 0, {"-1\t1\n"},
                "x^2+1\n"
                "| The input values: x1=-1 and x2=1 gives same sign in entered function.\n"
                "| Give new input values for at least one of those x-values, please.\n" + separator + "\n",
                4},
        Example{"findZeroWithTheDefaultStartValues", CMD_FIND_ZERO, Way::menu, "x-1", 0, {"\n"},
                "x-1\n"
                "| The input values: x1=0 and x2=0 gives same sign in entered function.\n"
                "| Give new input values for at least one of those x-values, please.\n" + separator + "\n",
                4},
        Example{"statisticOfAnOddList", CMD_STATISTIC, Way::key, "1,2,3,4,5\nnext", 0, {},
                "1,2,3,4,5\n| Meanvalue=3\n| Standard deviation = 1.58113883008419\n| Minvalue=1, maxvalue=5\n"
                "| Number of values = 5\n| Medianvalue = 3\n" + separator + "\nnext",
                7},
        Example{"statisticOfAnEvenListOnTheLastLine", CMD_STATISTIC, Way::menu, "4, 1, 3, 2", 0, {},
                "4, 1, 3, 2\n| Meanvalue=2.5\n| Standard deviation = 1.29099444873581\n| Minvalue=1, maxvalue=4\n"
                "| Number of values = 4\n"
                "| An even number of values were found therefore two values are given as median:\n"
                "| median1 = 3, median2 = 2\n" + separator + "\n",
                8},
        Example{"statisticKeepsTheComment", CMD_STATISTIC, Way::button, "-5, -1, -3 |c", 0, {},
                "-5, -1, -3 |c\n| Meanvalue=-3\n| Standard deviation = 2\n| Minvalue=-5, maxvalue=-1\n"
                "| Number of values = 3\n| Medianvalue = -3\n" + separator + "\n",
                7},
        Example{"solveOdeOfABlock", CMD_SOLVE_ODE, Way::key, "{\ny2\n-y1\n}\nnext", 3, {"1\n", "\n", "\t1\n"},
                "{\ny2\n-y1\n}\n"
                "| Integration started at x=0, ended at x=1\n"
                "| Initial value for y1= 1, Final value for y1= 0.540301828309477\n"
                "| Initial value for y2= 0, Final value for y2= -0.841471597138259\n"
                "| Number of loops in Runge-Kutta routine was 20\n"
                "| Desired accuracy was 1e-05\n" + separator + "\nnext",
                10},
        Example{"solveOdeOfOneLine", CMD_SOLVE_ODE, Way::menu, "y1", 0, {"1\n", "\t1\n"},
                "y1\n"
                "| Integration started at x=0, ended at x=1\n"
                "| Initial value for y1= 1, Final value for y1= 2.71828326855113\n"
                "| Number of loops in Runge-Kutta routine was 20\n"
                "| Desired accuracy was 1e-05\n" + separator + "\n",
                6},
        Example{"solveOdeOfAnEmptyBlock", CMD_SOLVE_ODE, Way::button, "{\n}", 1, {"\t1\n"},
                "{\n}\n"
                "| Integration started at x=0, ended at x=1\n"
                "| Number of loops in Runge-Kutta routine was 17\n"
                "| Desired accuracy was 1e-05\n" + separator + "\n",
                6},
        Example{"solveOdeOfBracesOnOneLine", CMD_SOLVE_ODE, Way::key, "{ }", 0, {"\t1\n"},
                "{ }\n"
                "| Integration started at x=0, ended at x=1\n"
                "| Number of loops in Runge-Kutta routine was 17\n"
                "| Desired accuracy was 1e-05\n" + separator + "\n",
                5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
