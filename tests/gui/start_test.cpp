/*
 * Checks what the user meets when the calculator window opens: the edit background, the About
 * command, the tool bar with its texts, the focus and the check marks. Each test enters a
 * WorkingDirectory first, because the program looks for its profile there and behaves differently
 * when it finds one. The background test builds CalcWindow itself and delivers the queued events
 * by hand, so that it can attach a recorder between the two steps; the others use startMainWindow.
 */
#include "main_window_driver.h"
#include "tests/support/ModalAnswer.h"
#include "app/program_entry.h"
#include "platform/ICommandHandler.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Notes the id of each command that reaches the window. Returning false marks the event as not
// handled, so recording doesn't keep the window's own handlers from acting on it.
class CommandRecorder : public ICommandHandler {
public:
    std::vector<unsigned long> ids;

protected:
    Boolean command(ICommandEvent& event) override
    {
        ids.push_back(event.commandId());
        return false;
    }
};

// An application palette whose edit background is not white.
class TintedEditBackground {
public:
    // Must be made before the window, which takes over the application palette. The former palette
    // is kept and put back by the destructor, so the tint doesn't leak into later tests, even when
    // an assertion leaves the test early.
    TintedEditBackground() : former_(QApplication::palette())
    {
        QPalette palette = former_;
        palette.setColor(QPalette::Base, tint);
        QApplication::setPalette(palette);
    }
    ~TintedEditBackground() { QApplication::setPalette(former_); }

    static constexpr QColor tint{255, 255, 204};

private:
    QPalette former_;
};

// Finds the fly-over text as the first visible top-level label of the tool-tip kind. Gives an
// empty string if none is shown, which then fails the comparison with a button's text.
QString flyText()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && label->windowType() == Qt::ToolTip && label->isVisible())
            return label->text();
    }
    return {};
}

}  // namespace

TEST(Start, WithoutProfileWhitensTheEditWindowAndOpensAbout)
{
    struct Case {
        const char* name;
        bool profileExists;
        QColor background;
        bool aboutPosted;
    };
    // The tint makes the whitening visible: on a palette that is white already, both cases would
    // look the same.
    const Case cases[] = {
        {"first start", false, Qt::white, true},
        {"profile present", true, TintedEditBackground::tint, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TintedEditBackground tinted;
        const WorkingDirectory directory;
        std::optional<ModalAnswer> keyMissing;
        if (c.profileExists) {
            QFile profile("TOLVANIX.INI");
            ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
            // The profile exists but is empty, so the load reports a missing key in a box. The
            // answer is made only in this case, and the optional keeps it alive beyond this block,
            // until the window has been constructed.
            keyMissing.emplace(answerWithButton("OK"));
        }
        CalcWindow window(programTitle, WND_MAIN);
        CommandRecorder recorder;
        // The recorder can be attached after the constructor because the About command is posted
        // and waits in the queue until sendPostedEvents.
        recorder.handleEventsFor(&window);
        QCoreApplication::sendPostedEvents();

        EXPECT_EQ(editWindow(window).palette().color(QPalette::Base), c.background);
        const bool aboutPosted = std::ranges::count(recorder.ids, CMD_ABOUT) == 1;
        EXPECT_EQ(aboutPosted, c.aboutPosted);
    }
}

TEST(Start, ToolBarStandsAboveInTwoGroupsWithItsTexts)
{
    struct Button {
        const char* shortText;
        const char* longText;
    };
    const Button expected[] = {
        {"Cut", "Removes the marked text and places it in the clipboard."},
        {"Copy", "Copies the marked text into the clipboard."},
        {"Paste", "Pastes the text from the clipboard at the cursor position."},
        {"Calculate", "Calculates an expression containing no unknowns"},
        {"Integrate", "Integration of an expression containing the variable X"},
        {"Find zero", "Finding root of an expression containing the variable X"},
        {"Solve ODE",
         "Solves one or more ordinary differential equations containing the variables X and Yi  (i= 1..n)"},
        {"Statistics", "Calculates some statistics out of comma separated data"},
    };
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    QToolBar& bar = toolBar(*window);
    EXPECT_EQ(window->mainWindow()->toolBarArea(&bar), Qt::TopToolBarArea);
    std::vector<int> separators;
    for (int i = 0; i < bar.actions().size(); ++i) {
        if (bar.actions()[i]->isSeparator())
            separators.push_back(i);
    }
    // Index 3 follows Cut, Copy and Paste at 0 to 2; the five calculation buttons come after the
    // separator.
    EXPECT_EQ(separators, std::vector<int>{3});

    // Checked before the pointer moves, because hovering over a button replaces this line with the
    // button's long text.
    EXPECT_EQ(informationLine(*window), "Enter expression/data to perform action on");
    const QList<QToolButton*> buttons = toolBarButtons(*window);
    // Keeps the index into expected within its bounds in the loop below.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].shortText);
        QTest::mouseMove(buttons[i]);
        EXPECT_EQ(flyText(), expected[i].shortText);
        EXPECT_EQ(informationLine(*window), expected[i].longText);
    }
}

TEST(Start, FocusIsInTheEditWindowAtTheStartOfTheText)
{
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    QPlainTextEdit& edit = editWindow(*window);
    EXPECT_EQ(QApplication::focusWidget(), &edit);
    EXPECT_EQ(edit.textCursor().position(), 0);
    for (const char* item : {"Set Toolbar Above", "Set Toolbar Below", "Set Toolbar Left", "Set Toolbar Right",
                             "Use radians", "Use degrees"})
        EXPECT_FALSE(menuItem(*window, "Configuration", item).isChecked()) << item;

    edit.clearFocus();
    // Giving the focus to the frame must pass it on to the edit window, which has just lost it.
    window->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), &edit);
}
