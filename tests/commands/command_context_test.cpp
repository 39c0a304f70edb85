/*
 * Runs the Calculate and Solve ODE commands directly on a context made of an engine, an edit
 * window, an owner window and a last result, without the main window. The tests set the engine's
 * angle unit and the text, run a command, then read the outcome back from those same objects.
 */
#include "commands/CommandContext.h"
#include "commands/calculation_commands.h"
#include "engine/CalcEngine.h"
#include "platform/IFrameWindow.h"
#include "platform/ILineAnchor.h"
#include "platform/IMultiLineEdit.h"
#include "resources/ResourceIds.h"
#include "tests/support/typed_answers.h"

#include <QWidget>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stop_token>
#include <string>
#include <vector>

namespace {

// The order of the members matters: edit is built on owner, and context on the four members before
// it, so each must exist first and outlive its user.
class CommandContextTest : public testing::Test {
protected:
    CommandContextTest() { owner.show(); }

    std::string text() const { return edit.text().c_str(); }

    UnansweredModalGuard guard;
    CalcEngine engine;
    IFrameWindow owner{"Owner", WND_MAIN};
    IMultiLineEdit edit{FID_CLIENT, &owner, &owner};
    double lastResult = 0.0;
    const CommandContext context{engine, edit, owner, lastResult};
};

TEST_F(CommandContextTest, CalculateWorksOnTheContextsEngineEditAndLastResult)
{
    engine.setDegreeMode(1);
    edit.setText("sin(30) = 7 | an old result");
    edit.setCursorLinePosition(0);

    calculateCommand(context);

    // The old result and the remark after "|" are replaced, not added to. The value 0.5 also
    // proves the angle unit, as sin(30) in radians is about -0.988.
    EXPECT_EQ(text(), "sin(30) = 0.5\n");
    EXPECT_DOUBLE_EQ(lastResult, 0.5);
}

// With y1' = sin(30) from x = 0 to 2 and y1 = 0 at the start, the final value is 2 * 0.5 = 1 in
// degrees and 2 * -0.98803 = -1.97606 in radians.
struct AngleCase {
    const char* name;
    int degreeMode;
    const char* finalLine;
};

void PrintTo(const AngleCase& c, std::ostream* out) { *out << c.name; }

class SolveOdeAngleTest : public CommandContextTest, public testing::WithParamInterface<AngleCase> {};

// The run compiles on an engine of its own, which takes the angle unit of the context's engine.
TEST_P(SolveOdeAngleTest, TakesTheAngleUnitOfTheContextsEngine)
{
    engine.setDegreeMode(GetParam().degreeMode);
    edit.setText("{\nsin(30)\n}");
    edit.setCursorLinePosition(2);

    // On the main thread the run's calls to the main thread run at once, and
    // each dialog's modal loop lets the next answer act.
    std::unique_ptr<ModalAnswer> parameters;
    ModalAnswer initialThenParameters(
        [&](QWidget& modal) {
            // Made before the Enter below closes the first dialog, because solveOdeCommand opens
            // the next one within the same call. The pointer lives outside the lambda so that this
            // answer outlasts it.
            parameters = std::make_unique<ModalAnswer>(answerByTyping("\t2\n"), std::chrono::seconds(5),
                                                       ModalAnswer::IfNoneShows::failAndEndLoops);
            answerByTyping("\n")(modal);
        },
        std::chrono::seconds(5), ModalAnswer::IfNoneShows::failAndEndLoops);
    solveOdeCommand(context, std::make_unique<ILineAnchor>(edit, 2), std::stop_token());

    EXPECT_NE(text().find(GetParam().finalLine), std::string::npos) << text();
}

INSTANTIATE_TEST_SUITE_P(Units, SolveOdeAngleTest,
                         testing::Values(AngleCase{"degrees", 1, "| Initial value for y1= 0, Final value for y1= 1\n"},
                                         AngleCase{"radians", 0, "Final value for y1= -1.97606"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
