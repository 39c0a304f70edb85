/*
 * Checks dialogs built from a DialogTemplate: where controls stand, how they look, the tab order,
 * and how a modal run ends. Most tests use DialogFixture, which builds one template dialog owned
 * by a plain frame. showModally blocks, so a ModalAnswer is set up beforehand and acts as the user
 * from inside the modal loop. DialogHandler records what reaches the dialog's handlers and decides
 * whether the dialog's own handling goes on. Later tests cover the wrappers around loaded
 * controls, missing templates, self-deleting dialogs and message boxes.
 */
#include "tests/support/ModalAnswer.h"
#include "platform/DialogLoader.h"
#include "platform/ICheckBox.h"
#include "platform/ICommandHandler.h"
#include "platform/IEntryField.h"
#include "platform/IFrameWindow.h"
#include "platform/IException.h"
#include "platform/IMessageBox.h"
#include "platform/IResourceException.h"
#include "platform/IStaticText.h"
#include "resources/ResourceTypes.h"
#include "platform/WindowId.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each window of these tests must show within this time.
constexpr std::chrono::seconds showTime{3};
constexpr auto mustShow = ModalAnswer::IfNoneShows::failAndEndLoops;

constexpr unsigned long labelId = 4360;

// The order of the controls matters, as the tab test expects it: EF_X1, EF_X2, the check box, OK,
// Cancel. y counts upward from the bottom edge, so EF_X1 at 77 stands above EF_X2 at 62. The ids 0
// and 65535 belong to controls that the tests do not look up.
const DialogTemplate fixture{
    4242,
    "Fixture dialog",
    13,
    6,
    206,
    102,
    {
        {0, ControlKind::groupBox, "Start X-Values", 8, 56, 190, 40, styleGroup, TextAlignment::left, 0},
        {EF_X1, ControlKind::entryField, "", 52, 77, 130, 8, styleTabStop, TextAlignment::left, 0},
        {EF_X2, ControlKind::entryField, "", 52, 62, 130, 8, styleTabStop, TextAlignment::left, 0},
        {65535, ControlKind::staticText, "X1", 29, 77, 15, 8, styleGroup, TextAlignment::left, 0},
        {CHK_MINIMIZE, ControlKind::checkBox, "Minimize while calculating", 27, 38, 138, 10, styleTabStop,
         TextAlignment::left, 0},
        {labelId, ControlKind::staticText, "y1=", 1, 34, 37, 11, styleGroup, TextAlignment::right, 0},
        {1, ControlKind::pushButton, "OK", 26, 6, 40, 14, styleTabStop | styleDefaultButton, TextAlignment::left, 0},
        {2, ControlKind::pushButton, "Cancel", 132, 6, 40, 14, styleTabStop, TextAlignment::left, 0},
    }};

// Records the commands it sees; answers true (and dismisses) only when asked to.
class DialogHandler : public ICommandHandler {
public:
    // Keeps a reference to the dialog, which therefore has to outlive the handler.
    explicit DialogHandler(IFrameWindow& dialog, bool dismisses = false) : dialog_(dialog), dismisses_(dismisses)
    {
        handleEventsFor(&dialog);
    }

    std::vector<unsigned long> commands;
    std::vector<unsigned long> systemCommands;

protected:
    Boolean command(ICommandEvent& event) override
    {
        commands.push_back(event.commandId());
        // Ten times the id cannot be mistaken for the result of the dialog's own handling: Cancel
        // gives 20 here and 2 there.
        if (dismisses_)
            dialog_.dismiss(event.commandId() * 10);
        // True marks the command as handled. False leaves it to the dialog, which then ends with
        // the id itself as result.
        return dismisses_;
    }
    Boolean systemCommand(ICommandEvent& event) override
    {
        systemCommands.push_back(event.commandId());
        // Left unhandled on purpose, so the close still goes through and the modal loop ends.
        return false;
    }

private:
    IFrameWindow& dialog_;
    bool dismisses_;
};

// Looks for a child widget of the given Qt type with this id and throws if there is none, so a
// caller always gets a valid reference. The type counts as well as the id; with QWidget a control
// of any kind is found.
template <typename Widget>
Widget& control(IFrameWindow& dialog, unsigned long id)
{
    for (Widget* widget : dialog.widget()->findChildren<Widget*>()) {
        if (windowId(*widget) == id)
            return *widget;
    }
    throw std::runtime_error("no such control in the fixture");
}

class DialogFixture : public testing::Test {
protected:
    // Has to be declared before the dialog, which takes its address and must be destroyed first.
    IFrameWindow owner{"Owner", WND_MAIN};
    IFrameWindow dialog{fixture, &owner};

    void SetUp() override { owner.show(); }
};

TEST_F(DialogFixture, ControlsStandAtTheirConvertedPlacesWithYCountedUpward)
{
    const QFontMetrics metrics(dialog.widget()->font());
    // One unit across is a quarter of the average character width, and one unit upward an eighth
    // of the font height. With a height of 16 pixels, 8 units make one text line.
    const double across = metrics.averageCharWidth() / 4.0;
    const double upward = metrics.height() / 8.0;
    auto x = [across](int units) { return int(std::lround(units * across)); };
    auto y = [upward](int units) { return int(std::lround(units * upward)); };

    EXPECT_EQ(dialog.mainWindow()->centralWidget()->size(), QSize(x(206), y(102)));
    for (const ControlTemplate& item : fixture.controls) {
        // These ids do not name one particular control, so a lookup by id would prove nothing.
        if (item.id == 0 || item.id == 65535)
            continue;
        // Edges are rounded and sizes are taken as their differences, so that neighbours sharing
        // an edge meet without a gap. The top is measured down from the upper edge: with 2 pixels
        // per unit, EF_X1 (y 77, height 8) has its top at 204 - 170 = 34 and a height of 170 - 154
        // = 16.
        const QRect expected(x(item.x), y(102) - y(item.y + item.height), x(item.x + item.width) - x(item.x),
                             y(item.y + item.height) - y(item.y));
        const QRect actual = control<QWidget>(dialog, item.id).geometry();
        // An entry field is larger than its place in the template because its margin is added
        // around it, so only containment and a common centre are checked.
        if (item.kind == ControlKind::entryField) {
            EXPECT_TRUE(actual.contains(expected)) << "entry field " << item.id << " with its margin";
            EXPECT_EQ(actual.center(), expected.center()) << item.id;
        } else {
            EXPECT_EQ(actual, expected) << "control " << item.id;
        }
    }
    EXPECT_GT(control<QPushButton>(dialog, 1).y(), control<QLineEdit>(dialog, EF_X1).y())
        << "OK (y 6) lies below the entry field (y 77)";
}

TEST(DialogText, TooWideForItsPlaceGrowsAroundItsAlignmentWithinTheDialog)
{
    constexpr unsigned long centredId = 300, leftId = 301;
    // The centred text has the place from 40 to 80 in a dialog 120 wide, so it has equal room on
    // both sides. The left-aligned one starts at 100 and can grow only by the 20 units that remain
    // to the right.
    const DialogTemplate narrow{
        4243,
        "Narrow texts",
        0,
        0,
        120,
        40,
        {
            {centredId, ControlKind::staticText, "A text much longer than the place it was given", 40, 20, 40, 8,
             styleGroup, TextAlignment::centre, 0},
            {leftId, ControlKind::staticText, "Another long text that runs on", 100, 5, 10, 8, styleGroup,
             TextAlignment::left, 0},
        }};
    IFrameWindow owner{"Owner", WND_MAIN};
    IFrameWindow dialog{narrow, &owner};
    const QWidget& client = *dialog.mainWindow()->centralWidget();
    const DialogUnits units(client.font());
    // The last argument is the height of the dialog, needed to turn y over.
    const QRect place = units.place(40, 20, 40, 8, 40);

    const auto& centred = control<QLabel>(dialog, centredId);
    // The label must show its whole text or, if that is wider than the dialog, fill the dialog's
    // full width.
    EXPECT_GE(centred.width(), std::min(centred.sizeHint().width(), client.width()));
    // One pixel of difference is allowed, as the centre of an even width has to be rounded.
    EXPECT_LE(std::abs(centred.geometry().center().x() - place.center().x()), 1) << "stays centred";
    const auto& left = control<QLabel>(dialog, leftId);
    EXPECT_EQ(left.x(), units.place(100, 5, 10, 8, 40).x()) << "keeps its left edge";
    // QRect::right() is the last column inside the rectangle, hence the minus one.
    EXPECT_EQ(left.geometry().right(), client.width() - 1) << "ends at the dialog's edge";
}

TEST_F(DialogFixture, TextsAlignmentsAndButtonsAreAsStored)
{
    EXPECT_EQ(dialog.widget()->windowTitle(), "Fixture dialog");
    EXPECT_EQ(control<QCheckBox>(dialog, CHK_MINIMIZE).text(), "Minimize while calculating");
    EXPECT_TRUE(control<QLabel>(dialog, labelId).alignment() & Qt::AlignRight);
    EXPECT_TRUE(control<QPushButton>(dialog, 1).isDefault());
    EXPECT_FALSE(control<QPushButton>(dialog, 2).isDefault());
    // The property mirrors styleGroup: the label has that style, while EF_X1 has only
    // styleTabStop.
    EXPECT_TRUE(control<QLabel>(dialog, labelId).property("tolvanixGroup").toBool());
    EXPECT_FALSE(control<QLineEdit>(dialog, EF_X1).property("tolvanixGroup").toBool());
}

TEST_F(DialogFixture, FrameHasFixedSizeTitleBarAndSystemMenuButNoMinimiseOrMaximise)
{
    const Qt::WindowFlags flags = dialog.widget()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    dialog.show();
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(dialog.widget()->minimumSize(), dialog.widget()->maximumSize());
}

TEST_F(DialogFixture, TabVisitsTheTabStopsInTemplateOrder)
{
    dialog.show();
    dialog.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.widget()));
    // The wrapper is a temporary. Its end leaves the control in place and focused.
    IEntryField(EF_X1, &dialog).setFocus();

    std::vector<unsigned long> visited;
    // Five presses visit the four other tab stops and wrap round to the start. The group box and
    // the static texts have no styleTabStop and must be passed over.
    for (int press = 0; press < 5; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(windowId(*QApplication::focusWidget()));
    }

    EXPECT_EQ(visited, (std::vector<unsigned long>{EF_X2, CHK_MINIMIZE, 1, 2, EF_X1}));
}

// One way to end the dialog, with the result it must give and the commands the handlers must see
// on the way. The two differ: closing by the title bar gives 2, as Cancel does, but sends no
// command.
struct Ending {
    const char* name;
    std::function<void(IFrameWindow&)> act;
    unsigned long result;
    std::vector<unsigned long> commands;
};

void PrintTo(const Ending& row, std::ostream* out) { *out << row.name; }

class DialogEnding : public DialogFixture, public testing::WithParamInterface<Ending> {};

TEST_P(DialogEnding, ModalRunEndsWithTheResultAUserGets)
{
    // Declines every command, so the dialog's own handling is what ends the run.
    DialogHandler handler(dialog);
    Qt::WindowModality modality = Qt::NonModal;
    ModalAnswer answer(
        [this, &modality](QWidget& modal) {
            // Noted here because this runs while the dialog is modal; it is compared after the
            // loop has ended.
            modality = modal.windowModality();
            EXPECT_EQ(&modal, dialog.widget());
            GetParam().act(dialog);
        },
        showTime, mustShow);

    // Returns only after the answer above has run and ended the dialog.
    const unsigned long result = dialog.showModally();

    EXPECT_TRUE(answer.seen());
    EXPECT_EQ(modality, Qt::WindowModal) << "modal to its owner";
    EXPECT_EQ(result, GetParam().result);
    EXPECT_EQ(dialog.result(), GetParam().result);
    EXPECT_EQ(handler.commands, GetParam().commands);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogEnding,
    testing::Values(Ending{"enterInEntryFieldPressesDefault",
                           [](IFrameWindow& d) { QTest::keyClick(&control<QLineEdit>(d, EF_X2), Qt::Key_Return); },
                           1,
                           {1}},
                    Ending{"enterOnFocusedCancelPressesCancel",
                           [](IFrameWindow& d) {
                               // The focus must be on Cancel first, so that Enter presses it and
                               // not the default button OK.
                               control<QPushButton>(d, 2).setFocus();
                               QTest::keyClick(&control<QPushButton>(d, 2), Qt::Key_Return);
                           },
                           2,
                           {2}},
                    Ending{"clickOnOk",
                           [](IFrameWindow& d) { QTest::mouseClick(&control<QPushButton>(d, 1), Qt::LeftButton); },
                           1,
                           {1}},
                    Ending{"escape",
                           [](IFrameWindow& d) { QTest::keyClick(&control<QLineEdit>(d, EF_X1), Qt::Key_Escape); },
                           2,
                           {2}},
                    Ending{"titleBarClose", [](IFrameWindow& d) { d.widget()->close(); }, 2, {}},
                    Ending{"dismissByProgram", [](IFrameWindow& d) { d.dismiss(7); }, 7, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogFixture, HandledPushButtonLeavesTheEndToTheHandler)
{
    DialogHandler handler(dialog, true);
    ModalAnswer answer([this](QWidget&) { QTest::mouseClick(&control<QPushButton>(dialog, 2), Qt::LeftButton); },
                       showTime, mustShow);

    // Cancel has id 2 and the handler dismisses with 2 * 10. A result of 2 would mean that the
    // dialog had ended itself in spite of the handler.
    EXPECT_EQ(dialog.showModally(), 20u);
    EXPECT_EQ(handler.commands, std::vector<unsigned long>{2});
}

TEST_F(DialogFixture, TitleBarCloseReachesTheHandlersAsSystemCommandClose)
{
    DialogHandler handler(dialog);
    ModalAnswer answer([this](QWidget&) { dialog.widget()->close(); }, showTime, mustShow);

    dialog.showModally();

    EXPECT_EQ(handler.systemCommands, std::vector<unsigned long>{SC_CLOSE});
}

TEST_F(DialogFixture, WrappersActOnTheLoadedControls)
{
    IEntryField field(EF_X1, &dialog);
    // selectRange without an argument selects the whole text, which the check of selectedText
    // below relies on.
    field.setText("1.0e-5").selectRange();
    IStaticText label(labelId, &dialog);
    label.setText("y2=");
    ICheckBox box(CHK_MINIMIZE, &dialog);
    box.select(true);

    EXPECT_EQ(control<QLineEdit>(dialog, EF_X1).selectedText(), "1.0e-5");
    EXPECT_EQ(field.text(), IString("1.0e-5"));
    EXPECT_EQ(control<QLabel>(dialog, labelId).text(), "y2=");
    // Converted to int to check that the value is exactly 1, and not merely something that counts
    // as true.
    EXPECT_EQ(int(box.isSelected()), 1);
    box.select(false);
    EXPECT_EQ(int(box.isSelected()), 0);
}

TEST_F(DialogFixture, EntryFieldSelectsAPartByInclusiveRange)
{
    IEntryField field(EF_X2, &dialog);
    // Positions count from 0 and both ends belong to the range: 1 to 3 are b, c and d. With an
    // exclusive end it would be "bc".
    field.setText("abcdef").selectRange(IRange(1, 3));
    EXPECT_EQ(control<QLineEdit>(dialog, EF_X2).selectedText(), "bcd");
}

TEST_F(DialogFixture, DeletingAWrapperLeavesTheControlInTheDialog)
{
    // The wrapper does not own the control it found, so deleting it must not take the line edit
    // along.
    delete new IEntryField(EF_X1, &dialog);
    EXPECT_NO_THROW(control<QLineEdit>(dialog, EF_X1).setText("still there"));
}

struct MissingControl {
    const char* name;
    std::function<void(IFrameWindow&)> wrap;
};

void PrintTo(const MissingControl& row, std::ostream* out) { *out << row.name; }

// The constructor of a wrapper has to throw when the id is unknown, when the control is of another
// kind, or when there is no dialog to search.
class WrapperOfMissingControl : public DialogFixture, public testing::WithParamInterface<MissingControl> {};

TEST_P(WrapperOfMissingControl, ThrowsTheResourceException)
{
    EXPECT_THROW(GetParam().wrap(dialog), IResourceException);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapperOfMissingControl,
    testing::Values(MissingControl{"unknownId", [](IFrameWindow& d) { IEntryField(9999, &d); }},
                    MissingControl{"entryOnStaticText", [](IFrameWindow& d) { IEntryField(labelId, &d); }},
                    MissingControl{"checkBoxOnEntry", [](IFrameWindow& d) { ICheckBox(EF_X1, &d); }},
                    MissingControl{"noDialog", [](IFrameWindow&) { IStaticText(labelId, nullptr); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogFixture, MissingTemplateGivesAPlainFrameOrTheResourceException)
{
    // No template exists under this id. tryDialogResource accepts that and gives an ordinary
    // frame, whereas dialogResource below insists on the template and throws.
    IFrameWindow plain(IResourceId(WND_COLOR_SETUP), &owner, IFrameWindow::tryDialogResource);
    EXPECT_TRUE(plain.widget()->findChildren<QPushButton*>().isEmpty());
    EXPECT_NE(plain.widget()->minimumSize(), plain.widget()->maximumSize()) << "a plain frame can be sized";
    EXPECT_EQ(plain.owner(), &owner);

    EXPECT_THROW(IFrameWindow(IResourceId(WND_COLOR_SETUP), &owner, IFrameWindow::dialogResource), IResourceException);
}

class SelfDeleting : public IFrameWindow {
public:
    // Holds the flag by reference because the object is gone when the test reads it; the flag must
    // outlive the dialog.
    SelfDeleting(IWindow* owner, bool& deleted) : IFrameWindow(fixture, owner), deleted_(deleted) {}
    ~SelfDeleting() override { deleted_ = true; }

private:
    bool& deleted_;
};

TEST_F(DialogFixture, ModelessDialogMarkedForAutoDeleteGoesWhenDismissed)
{
    bool deleted = false;
    // Never deleted by the test: after setAutoDeleteObject the dialog deletes itself once it is
    // dismissed.
    auto* about = new SelfDeleting(&owner, deleted);
    about->setAutoDeleteObject();
    about->setFocus();
    about->show();

    QTest::mouseClick(&control<QPushButton>(*about, 1), Qt::LeftButton);
    // Qt carries out a deferred delete only when its event is delivered, and no event loop runs
    // here, so the event is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(deleted);
}

// Without a title of its own the box must show that of its owner, here "Owner".
struct Box {
    const char* name;
    bool ownedByFrame;
    bool withTitle;
    const char* title;
};

void PrintTo(const Box& row, std::ostream* out) { *out << row.name; }

class MessageBox : public DialogFixture, public testing::WithParamInterface<Box> {};

TEST_P(MessageBox, ShowsTitleOneLineAndASingleOkUntilTheUserClosesIt)
{
    const Box& box = GetParam();
    // Filled in while the box is shown and compared after show has returned, when the box can no
    // longer be asked.
    QString title, text;
    QWidget* parent = nullptr;
    int buttons = 0;
    ModalAnswer answer(
        [&](QWidget& modal) {
            // Valid because the window shown modally here is the message box.
            auto& shown = static_cast<QMessageBox&>(modal);
            title = shown.windowTitle();
            text = shown.text();
            parent = shown.parentWidget();
            buttons = int(shown.buttons().size());
            // Closes the box; without it message.show below would go on waiting.
            shown.button(QMessageBox::Ok)->click();
        },
        showTime, mustShow);

    IMessageBox message(box.ownedByFrame ? &owner : IWindow::desktopWindow());
    if (box.withTitle)
        message.setTitle("Nothing to do");
    message.show(IException("Missing expression"));

    EXPECT_TRUE(answer.seen());
    EXPECT_EQ(title.toStdString(), box.title);
    EXPECT_EQ(text, "Missing expression");
    // A box owned by the desktop must have no Qt parent at all.
    EXPECT_EQ(parent, box.ownedByFrame ? owner.widget() : nullptr);
    EXPECT_EQ(buttons, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageBox,
                         testing::Values(Box{"desktopOwnedWithTitle", false, true, "Nothing to do"},
                                         Box{"frameOwnedUnderTheFramesTitle", true, false, "Owner"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
