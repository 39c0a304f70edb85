/*
 * Checks how key presses become commands by way of an accelerator table. The first group of tests
 * asks matchingAccelerator directly which entry fits a made-up key event. The others send keys to
 * an editor inside a frame that has an IAccelerator, and CommandLog notes the ids that arrive at
 * the frame. A key with an entry must turn into a command and leave the editor, its clipboard and
 * its undo untouched; a key without one must work in the editor as usual.
 */
#include "CommandLog.h"
#include "platform/AcceleratorKeys.h"
#include "platform/IAccelerator.h"
#include "platform/ICommandHandler.h"
#include "platform/IFrameWindow.h"
#include "platform/IMultiLineEdit.h"
#include "resources/ResourceIds.h"
#include "resources/ResourceTypes.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Shift is not passed as a modifier for such an entry: the case of the character stands for it, so
// 'c' and 'C' are two entries.
AcceleratorEntry character(char key, unsigned modifiers, std::uint16_t id)
{
    return {AcceleratorKind::character, key, VirtualKey::none, modifiers, id, false};
}

// With system set, the id arrives as a system command and not as a command.
AcceleratorEntry virtualKey(VirtualKey key, unsigned modifiers, std::uint16_t id, bool system = false)
{
    return {AcceleratorKind::virtualKey, '\0', key, modifiers, id, system};
}

// Ctrl+z has no upper-case partner here, which gives the tests a shifted key that must find
// nothing.
const AcceleratorTable fixture{ACCEL_MAIN,
                               {
                                   character('c', modifierAlt, CMD_INSERT_ARCCOS),
                                   character('C', modifierAlt, CMD_INSERT_ARCCOS_UPPER),
                                   character('c', modifierCtrl, CMD_INSERT_COS),
                                   character('C', modifierCtrl, CMD_INSERT_COS_UPPER),
                                   character('z', modifierCtrl, CMD_FIND_ZERO),
                                   virtualKey(VirtualKey::f3, modifierNone, SC_CLOSE, true),
                                   virtualKey(VirtualKey::del, modifierShift, CMD_CUT),
                                   virtualKey(VirtualKey::insert, modifierCtrl, CMD_COPY),
                                   virtualKey(VirtualKey::backspace, modifierAlt, CMD_UNDO),
                                   virtualKey(VirtualKey::right, modifierCtrl, CMD_CALCULATE),
                               }};

struct Press {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // as X11 reports it
    // Empty when no entry may match.
    std::optional<std::uint16_t> id;
};

// GoogleTest finds this overload by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const Press& row, std::ostream* out) { *out << row.name; }

class AcceleratorMatch : public testing::TestWithParam<Press> {};

TEST_P(AcceleratorMatch, FindsTheEntryForTheProducedCharacterOrKey)
{
    const Press& press = GetParam();
    const QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers, QString::fromLatin1(press.text));
    const AcceleratorEntry* entry = matchingAccelerator(fixture, event);
    // Stops the test on a mismatch, so that *press.id below is read only when it holds a value.
    ASSERT_EQ(entry != nullptr, press.id.has_value());
    if (entry) {
        EXPECT_EQ(entry->id, *press.id);
    }
}

// Both Ctrl rows for C carry the text \x03, so the text cannot tell c from C there and Shift has
// to decide. The keypad flag must not prevent a match, while an extra Meta, Alt or Shift must:
// Ctrl+Alt+C and Shift+F3 find nothing although Ctrl+C, Alt+C and F3 have entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceleratorMatch,
    testing::Values(
        Press{"ctrlLowerC", Qt::Key_C, Qt::ControlModifier, "\x03", CMD_INSERT_COS},
        Press{"ctrlShiftC", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03", CMD_INSERT_COS_UPPER},
        Press{"altLowerC", Qt::Key_C, Qt::AltModifier, "c", CMD_INSERT_ARCCOS},
        Press{"altShiftC", Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier, "C", CMD_INSERT_ARCCOS_UPPER},
        Press{"ctrlAltC", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "\x03", std::nullopt},
        Press{"plainC", Qt::Key_C, Qt::NoModifier, "c", std::nullopt},
        Press{"ctrlShiftZHasNoEntry", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", std::nullopt},
        Press{"f3", Qt::Key_F3, Qt::NoModifier, "", SC_CLOSE},
        Press{"shiftF3", Qt::Key_F3, Qt::ShiftModifier, "", std::nullopt},
        Press{"shiftDelete", Qt::Key_Delete, Qt::ShiftModifier, "", CMD_CUT},
        Press{"delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt},
        Press{"altBackspace", Qt::Key_Backspace, Qt::AltModifier, "\b", CMD_UNDO},
        Press{"keypadCtrlRight", Qt::Key_Right, Qt::ControlModifier | Qt::KeypadModifier, "", CMD_CALCULATE},
        Press{"metaCtrlRight", Qt::Key_Right, Qt::ControlModifier | Qt::MetaModifier, "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class AcceleratorFixture : public testing::Test {
protected:
    // Declared first and so destroyed last, after the editor and the accelerator that were given
    // its address.
    IFrameWindow frame{"Keys", WND_MAIN};
    IMultiLineEdit edit{FID_CLIENT, &frame, &frame, IRectangle(),
                        IMultiLineEdit::verticalScroll | IMultiLineEdit::horizontalScroll};
    // Held by pointer so that a test can destroy the accelerator while the frame lives on.
    std::unique_ptr<IAccelerator> accelerator = std::make_unique<IAccelerator>(fixture, &frame);
    CommandLog log;

    void SetUp() override
    {
        log.handleEventsFor(&frame);
        frame.setClient(&edit);
        frame.show();
        frame.widget()->activateWindow();
        // Keyboard focus needs an active window, and a window system may grant activation late, so
        // this waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.widget()));
        edit.setText("2+3 abc\nsecond line");
        // Position 2 lies between "+" and "3". The tests below count from here.
        edit.setCursorPosition(2);
        edit.setFocus();
    }

    QPlainTextEdit* editor() const { return static_cast<QPlainTextEdit*>(edit.widget()); }
};

struct KeyToEditor {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    unsigned long command;
    bool system;
};

void PrintTo(const KeyToEditor& row, std::ostream* out) { *out << row.name; }

class AcceleratorKeyPress : public AcceleratorFixture, public testing::WithParamInterface<KeyToEditor> {};

TEST_P(AcceleratorKeyPress, BecomesTheFramesCommandAndNeverReachesTheEditor)
{
    const KeyToEditor& press = GetParam();
    QTest::keyClick(editor(), Qt::Key(press.key), press.modifiers);

    // F3 is the row with system set, so its id is looked for in the other list.
    const auto& seen = press.system ? log.systemCommands : log.commands;
    EXPECT_EQ(seen, std::vector<unsigned long>{press.command});
    EXPECT_STREQ(edit.text().c_str(), "2+3 abc\nsecond line");
    // Catches a key that raised the command but was also passed on: Ctrl+Right in the editor would
    // move the cursor away from 2.
    EXPECT_EQ(edit.cursorPosition(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceleratorKeyPress,
    testing::Values(KeyToEditor{"ctrlCInsertsNoCopy", Qt::Key_C, Qt::ControlModifier, CMD_INSERT_COS, false},
                    KeyToEditor{"ctrlShiftCIsTheOtherEntry", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier,
                                CMD_INSERT_COS_UPPER, false},
                    KeyToEditor{"ctrlRightDoesNotMoveTheCursor", Qt::Key_Right, Qt::ControlModifier, CMD_CALCULATE,
                                false},
                    KeyToEditor{"ctrlZDoesNotUndo", Qt::Key_Z, Qt::ControlModifier, CMD_FIND_ZERO, false},
                    KeyToEditor{"shiftDeleteDoesNotCut", Qt::Key_Delete, Qt::ShiftModifier, CMD_CUT, false},
                    KeyToEditor{"f3IsTheCloseSystemCommand", Qt::Key_F3, Qt::NoModifier, SC_CLOSE, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AcceleratorFixture, CtrlCLeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText("before");
    // Without a selection the editor's own copy would do nothing, and the test would pass even if
    // Ctrl+C got through.
    edit.selectRange(IRange(0, 2));

    QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);

    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_EQ(log.commands, std::vector<unsigned long>{CMD_INSERT_COS});
}

TEST_F(AcceleratorFixture, CtrlZDoesNotUndoTheLastEdit)
{
    QTest::keyClicks(editor(), "xy");
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    // The typed "xy" stands at position 2 and must still be there; an undo by the editor would
    // have taken it out.
    EXPECT_STREQ(edit.text().c_str(), "2+xy3 abc\nsecond line");
}

TEST_F(AcceleratorFixture, QtShortcutsOfTheSameKeyDoNotFire)
{
    int fired = 0;
    // Qt normally offers a key to shortcuts before the focused widget sees it, so the accelerator
    // has to come in ahead of that step.
    QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_Right), frame.widget());
    QObject::connect(&shortcut, &QShortcut::activated, [&fired] { ++fired; });

    QTest::keyClick(editor(), Qt::Key_Right, Qt::ControlModifier);

    EXPECT_EQ(fired, 0);
    EXPECT_EQ(log.commands, std::vector<unsigned long>{CMD_CALCULATE});
}

TEST_F(AcceleratorFixture, KeyWithoutEntryReachesTheEditor)
{
    QTest::keyClick(editor(), Qt::Key_X);
    QTest::keyClick(editor(), Qt::Key_Right);
    EXPECT_STREQ(edit.text().c_str(), "2+x3 abc\nsecond line");
    // Typing x moves the cursor from 2 to 3, and Right moves it on to 4.
    EXPECT_EQ(edit.cursorPosition(), 4);
    EXPECT_TRUE(log.commands.empty());
}

TEST_F(AcceleratorFixture, DestroyedAcceleratorLetsTheKeysThrough)
{
    accelerator.reset();
    QTest::keyClick(editor(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(log.commands.empty());
    // The same key now does the editor's own word move, so the cursor goes beyond 2.
    EXPECT_GT(edit.cursorPosition(), 2);
}

TEST_F(AcceleratorFixture, KeysInAnotherWindowAreNotTheFramesKeys)
{
    // This window has no accelerator of its own. The log still listens to the first frame and
    // would show a command sent there by mistake.
    IFrameWindow other("Other", 2000);
    IMultiLineEdit otherEdit(FID_CLIENT, &other, &other);
    other.setClient(&otherEdit);
    other.show();
    otherEdit.setFocus();

    QTest::keyClick(otherEdit.widget(), Qt::Key_Right, Qt::ControlModifier);

    EXPECT_TRUE(log.commands.empty());
}

}  // namespace
