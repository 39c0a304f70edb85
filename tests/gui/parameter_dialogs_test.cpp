/*
 * Opens the four parameter dialogs on strings held by the caller and checks what they show and
 * what they hand back. Every case goes through openDialog(), which passes the dialog pointers into
 * a CallerValues. A ModalAnswer is set up before showModally(), because that call returns only
 * when the dialog has been answered. The opening cases look at the fields from inside the answer,
 * while the answer cases compare the caller's strings and flag after the dialog has closed.
 */
#include "commands/IntegrationDialog.h"
#include "commands/OdeDialog.h"
#include "commands/YInitDialog.h"
#include "commands/ZeroFindDialog.h"
#include "resources/ResourceIds.h"
#include "ModalAnswers.h"
#include "main_window_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Kind { zeroFind, integration, yInit, ode };

// The caller's strings in constructor order, and the minimise flag.
struct CallerValues {
    // This order is not always the tab order: the ODE dialog takes the first step before the
    // tolerance but shows the tolerance field first.
    std::vector<IString> texts;
    int flag = 0;
};

// The dialog keeps addresses of the elements of values.texts, so values must outlive it and the
// vector must not grow or be replaced meanwhile. There must be three strings, or four for the ODE
// dialog, because the elements are addressed without a check.
std::unique_ptr<IFrameWindow> openDialog(Kind kind, CallerValues& values, IWindow* owner)
{
    std::vector<IString>& t = values.texts;
    switch (kind) {
    case Kind::zeroFind:
        return std::make_unique<ZeroFindDialog>(&t[0], &t[1], &t[2], owner);
    case Kind::integration:
        return std::make_unique<IntegrationDialog>(&t[0], &t[1], &t[2], owner);
    case Kind::yInit:
        return std::make_unique<YInitDialog>(&t[0], &t[1], &t[2], owner);
    case Kind::ode:
        return std::make_unique<OdeDialog>(&t[0], &t[1], &t[2], &t[3], &values.flag, owner);
    }
    // Reached only with a value outside the enumeration, as each Kind returns above.
    return nullptr;
}

class DialogFixture : public testing::Test {
protected:
    IFrameWindow owner{"Owner", WND_MAIN};

    void SetUp() override { owner.show(); }
};

struct FieldShown {
    unsigned long id;
    const char* text;
};

struct OpeningCase {
    const char* name;
    Kind kind;
    CallerValues values;
    std::vector<FieldShown> fields;  // in tab order
    std::vector<FieldShown> labels;
    bool checked;
};

class DialogOpening : public DialogFixture, public testing::WithParamInterface<OpeningCase> {};

// Walks the fields with Tab as a user would: each one, the first from the start,
// has the focus with its whole text selected, so typing replaces the default.
TEST_P(DialogOpening, ShowsTheCallersTextsWhollySelectedFromTheFirstFieldOn)
{
    // A copy, because GetParam() gives a const reference and the dialog needs strings it can write
    // to.
    OpeningCase c = GetParam();
    std::unique_ptr<IFrameWindow> dialog = openDialog(c.kind, c.values, &owner);
    ModalAnswer answer([&](QWidget& modal) {
        for (const FieldShown& field : c.fields) {
            auto& edit = control<QLineEdit>(modal, field.id);
            EXPECT_EQ(QApplication::focusWidget(), &edit) << field.id;
            EXPECT_EQ(edit.text().toStdString(), field.text) << field.id;
            EXPECT_EQ(edit.selectedText(), edit.text()) << field.id;
            // Moves on to the field the next round expects. After the last one the focus leaves
            // the listed fields, which does not matter to the label and check-box checks.
            typeKeys(modal, "\t");
        }
        for (const FieldShown& label : c.labels)
            EXPECT_EQ(control<QLabel>(modal, label.id).text().toStdString(), label.text);
        // Only the ODE dialog is asked for this box, since control() throws when the id is not
        // found.
        if (c.kind == Kind::ode) {
            EXPECT_EQ(control<QCheckBox>(modal, CHK_MINIMIZE).isChecked(), c.checked);
        }
        // Without an answer that closes the dialog, showModally() would not return.
        answerWithButton("Cancel")(modal);
    });
    dialog->showModally();
    // The checks above run inside the answer, so if it were never called they would be skipped and
    // the test would pass without them.
    EXPECT_TRUE(answer.seen());
}

// In the case for field h the step 1.0e-4 and the tolerance 1.0e-6 differ, so swapped fields would
// show. The flag 7 stands for any value but zero and must open the box ticked. The case names
// become part of the test names, which is why they have no blanks.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogOpening,
    testing::Values(
        OpeningCase{"zeroFind",
                    Kind::zeroFind,
                    {{"0.0", "2", "1.0e-5"}},
                    {{EF_X1, "0.0"}, {EF_X2, "2"}, {EF_ZERO_TOLERANCE, "1.0e-5"}},
                    {},
                    false},
        OpeningCase{"integration",
                    Kind::integration,
                    {{"-1", "0.0", "1.0e-5"}},
                    {{EF_X_START, "-1"}, {EF_X_END, "0.0"}, {EF_INTEGRATION_TOLERANCE, "1.0e-5"}},
                    {},
                    false},
        OpeningCase{"yInit",
                    Kind::yInit,
                    {{"Initialization 2 of 3", "y2=", "0.0"}},
                    {{EF_Y_VALUE, "0.0"}},
                    {{ST_Y_PROMPT, "Initialization 2 of 3"}, {ST_Y_LABEL, "y2="}},
                    false},
        // The first step, third argument, belongs to the field labelled "h" below the tolerance.
        OpeningCase{
            "odeFirstStepInFieldH",
            Kind::ode,
            {{"0.0", "1", "1.0e-4", "1.0e-6"}, 0},
            {{EF_ODE_X_START, "0.0"}, {EF_ODE_X_END, "1"}, {EF_ODE_TOLERANCE, "1.0e-6"}, {EF_ODE_STEP, "1.0e-4"}},
            {},
            false},
        OpeningCase{"odeAnyFlagButZeroChecks",
                    Kind::ode,
                    {{"0.0", "0.0", "1.0e-5", "1.0e-5"}, 7},
                    {{EF_ODE_X_START, "0.0"}},
                    {},
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

ModalAnswer::Answer typingThenTitleBarClose(std::string keys)
{
    // Keys are captured by value, as the answer is called long after this function has returned.
    return [keys](QWidget& modal) {
        typeKeys(modal, keys);
        modal.close();
    };
}

struct AnswerCase {
    const char* name;
    Kind kind;
    CallerValues before;
    ModalAnswer::Answer answer;
    // 1 after OK or Enter; 2 after Cancel, Escape or closing by the title bar.
    unsigned long result;
    CallerValues after;
};

class DialogAnswer : public DialogFixture, public testing::WithParamInterface<AnswerCase> {};

TEST_P(DialogAnswer, EndsWithItsResultAndWritesBackOnlyOnOk)
{
    const AnswerCase& c = GetParam();
    // The dialog writes into this copy, so the values in the case stay as they were.
    CallerValues values = c.before;
    std::unique_ptr<IFrameWindow> dialog = openDialog(c.kind, values, &owner);
    ModalAnswer answer(c.answer);
    EXPECT_EQ(dialog->showModally(), c.result);
    EXPECT_EQ(dialog->result(), c.result);
    EXPECT_TRUE(answer.seen());
    // The loop indexes both lists by the size of the first, so a case with too few expected
    // strings has to stop here.
    ASSERT_EQ(values.texts.size(), c.after.texts.size());
    for (std::size_t i = 0; i < values.texts.size(); ++i)
        EXPECT_EQ(std::string(values.texts[i].c_str()), c.after.texts[i].c_str()) << "string " << i;
    EXPECT_EQ(values.flag, c.after.flag);
}

const CallerValues zeroFindDefaults{{"0.0", "0.0", "1.0e-5"}};
const CallerValues yInitDefaults{{"Initialization 1 of 1", "y1=", "0.0"}};
const CallerValues odeDefaults{{"0.0", "0.0", "1.0e-5", "1.0e-5"}, 0};

// Typing replaces a field because its text is selected on arrival; for the same reason one
// backspace empties it. In the ODE case with all fields typed, 3 goes to the tolerance and 4 to h,
// so the strings come back as 1, 2, 4, 3. A flag of 7 opens the box ticked: a blank unticks it and
// OK writes 0, while OK alone writes 1 and does not keep the 7.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogAnswer,
    testing::Values(
        AnswerCase{"typedFieldsThenEnter",
                   Kind::zeroFind,
                   zeroFindDefaults,
                   answerByTyping("1\t2\n"),
                   1,
                   {{"1", "2", "1.0e-5"}}},
        AnswerCase{"enterHandsBackTheDefaults", Kind::integration, zeroFindDefaults, answerByTyping("\n"), 1,
                   zeroFindDefaults},
        AnswerCase{"emptiedFieldAndBlanksComeBackAsTyped",
                   Kind::integration,
                   zeroFindDefaults,
                   answerByTyping("\b\t 2.5kg \n"),
                   1,
                   {{"", " 2.5kg ", "1.0e-5"}}},
        AnswerCase{"cancelWritesNothing", Kind::zeroFind, zeroFindDefaults, answerByTypingThenButton("5\t6", "Cancel"),
                   2, zeroFindDefaults},
        AnswerCase{"escapeIsCancel", Kind::integration, zeroFindDefaults, answerByTyping("5\x1b"), 2, zeroFindDefaults},
        AnswerCase{"titleBarCloseIsCancel", Kind::zeroFind, zeroFindDefaults, typingThenTitleBarClose("5"), 2,
                   zeroFindDefaults},
        AnswerCase{"okWritesTheValueAlone",
                   Kind::yInit,
                   yInitDefaults,
                   answerByTyping("3\n"),
                   1,
                   {{"Initialization 1 of 1", "y1=", "3"}}},
        AnswerCase{"cancelKeepsTheValue", Kind::yInit, yInitDefaults, answerByTyping("3\x1b"), 2, yInitDefaults},
        // Tab order x-Start, x-End, tolerance, h, check box; strings in constructor order.
        AnswerCase{"eachTextBackInItsOwnString",
                   Kind::ode,
                   odeDefaults,
                   answerByTyping("1\t2\t3\t4\t \n"),
                   1,
                   {{"1", "2", "4", "3"}, 1}},
        AnswerCase{"untickedBoxWritesZero",
                   Kind::ode,
                   {odeDefaults.texts, 7},
                   answerByTyping("\t\t\t\t \n"),
                   1,
                   {odeDefaults.texts, 0}},
        AnswerCase{"tickedBoxWritesExactlyOne",
                   Kind::ode,
                   {odeDefaults.texts, 7},
                   answerByTyping("\n"),
                   1,
                   {odeDefaults.texts, 1}},
        AnswerCase{"cancelLeavesTheFlagAlone", Kind::ode, odeDefaults, answerByTyping("\t\t\t\t \x1b"), 2,
                   odeDefaults}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
