/*
 * Tests the Edit menu, its keys and buttons, and the keys that insert function names, by what they
 * do to the text, the cursor, the clipboard and the undo history. A case usually holds a Command,
 * a function that gives the window one command, so that menu, key, button and posted id run
 * through the same checks. How the text is put in matters: setPlainText() starts with an empty
 * undo history, while typed text can be undone. The clipboard belongs to the application and not
 * to the window, so the fixture empties it before each test.
 */
#include "ModalAnswers.h"
#include "command_driver.h"
#include "main_window_driver.h"
#include "platform/WholeFile.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

class EditTest : public MainWindowTest {
public:
    void SetUp() override { QApplication::clipboard()->clear(); }

    QString text() const { return edit.toPlainText(); }
    // Replaces the text as typing would, so that it can be undone.
    void type(const QString& lines) { QTest::keyClicks(&edit, lines); }
    // Offsets count characters from the start of the text, and the second one is the first
    // character not taken: select(0, 3) on "2+3*4" takes "2+3". Equal offsets remove the
    // selection, which is what putCursor() relies on. The cursor ends at the second offset.
    void select(int first, int behindLast)
    {
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(first);
        cursor.setPosition(behindLast, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
    }
    void putCursor(int offset) { select(offset, offset); }

    // Whether each item is enabled while the submenu shows.
    std::map<QString, bool> enabledWhileShown(const QString& name)
    {
        QMenu& menu = submenu(*window, name);
        // popup() returns while the menu is still open, so the states can be read as the user sees
        // them. They have to be read before hide(), because the greying lasts no longer than the
        // showing.
        menu.popup(window->mainWindow()->geometry().topLeft());
        std::map<QString, bool> enabled;
        for (QAction* item : menu.actions()) {
            if (!item->isSeparator())
                enabled[shownText(*item)] = item->isEnabled();
        }
        menu.hide();
        return enabled;
    }
};

using Command = std::function<void(CalcWindow&)>;

// The item's name is copied into the command, which runs long after the argument has gone.
Command editItem(const QString& item)
{
    return [item](CalcWindow& w) { menuItem(w, "Edit", item).trigger(); };
}

Command key(int key, Qt::KeyboardModifiers modifiers)
{
    return [key, modifiers](CalcWindow&) { pressKey(key, modifiers); };
}

// Nothing in the program sends these ids; the dispatch answers them all the same.
Command posted(unsigned long id)
{
    return [id](CalcWindow& w) {
        // postEvent() only queues the command. Sending the posted events at once makes the effect
        // complete when the function returns, as with the other ways.
        w.postEvent(IEvent::command, std::uint32_t(id));
        QCoreApplication::sendPostedEvents();
    };
}

// The index counts from the left of the tool bar: 0 is Cut, 1 Copy and 2 Paste.
Command button(int index)
{
    return [index](CalcWindow& w) { QTest::mouseClick(toolBarButtons(w)[index], Qt::LeftButton); };
}

}  // namespace

TEST_F(EditTest, CutCopyAndPasteFromMenuKeysAndButtons)
{
    struct Case {
        const char* name;
        Command give;
        bool selection;  // "2+3" of "2+3*4" selected, else the cursor at the end
        QString clipboardBefore;
        QString textAfter;
        QString clipboardAfter;
    };
    // The word "old" in the clipboard shows whether a command has written there: Cut and Copy
    // replace it by "2+3", but without a selection they must leave it. Paste puts "-1" behind
    // "2+3*4" when the cursor is at the end, and "7" in place of a selected "2+3", which gives
    // "7*4".
    const Case cases[] = {
        {"Edit Cut", editItem("Cut"), true, "old", "*4", "2+3"},
        {"Shift+Delete", key(Qt::Key_Delete, Qt::ShiftModifier), true, "old", "*4", "2+3"},
        {"Cut button", button(0), true, "old", "*4", "2+3"},
        {"Cut alias", posted(CMD_CUT_ALIAS), true, "old", "*4", "2+3"},
        {"Cut without selection", editItem("Cut"), false, "old", "2+3*4", "old"},
        {"Edit Copy", editItem("Copy"), true, "old", "2+3*4", "2+3"},
        {"Ctrl+Insert", key(Qt::Key_Insert, Qt::ControlModifier), true, "old", "2+3*4", "2+3"},
        {"Copy button", button(1), true, "old", "2+3*4", "2+3"},
        {"Copy alias", posted(CMD_COPY_ALIAS), true, "old", "2+3*4", "2+3"},
        {"Copy without selection", key(Qt::Key_Insert, Qt::ControlModifier), false, "old", "2+3*4", "old"},
        {"Edit Paste", editItem("Paste"), false, "-1", "2+3*4-1", "-1"},
        {"Shift+Insert", key(Qt::Key_Insert, Qt::ShiftModifier), false, "-1", "2+3*4-1", "-1"},
        {"Paste button", button(2), false, "-1", "2+3*4-1", "-1"},
        {"Paste alias", posted(CMD_PASTE_ALIAS), false, "-1", "2+3*4-1", "-1"},
        {"Paste over the selection", editItem("Paste"), true, "7", "7*4", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit.setPlainText("2+3*4");
        c.selection ? select(0, 3) : putCursor(5);
        QApplication::clipboard()->setText(c.clipboardBefore);
        c.give(*window);
        EXPECT_EQ(text(), c.textAfter);
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter);
    }
}

TEST_F(EditTest, PasteWithoutTextInTheClipboardChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void()> fillClipboard;
    };
    const Case cases[] = {
        {"empty clipboard", [] { QApplication::clipboard()->clear(); }},
        {"only a picture",
         [] {
             auto* picture = new QMimeData;
             picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
             // The clipboard takes ownership of the picture data, so it must not be deleted here.
             QApplication::clipboard()->setMimeData(picture);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit.setPlainText("2+3");
        putCursor(3);
        c.fillClipboard();
        pressKey(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(text(), "2+3");
    }
}

TEST_F(EditTest, ClearAllAndUndo)
{
    type("2+3");
    pressKey(Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(text(), "");
    pressKey(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(text(), "2+3") << "Undo brings the cleared text back";

    edit.clear();
    // Leaves neither text nor history, so the two commands below have nothing to act on.
    edit.document()->clearUndoRedoStacks();
    menuItem(*window, "Edit", "Clear All").trigger();
    menuItem(*window, "Edit", "Undo").trigger();
    EXPECT_EQ(text(), "") << "Clear All on an empty text and Undo with nothing to undo change nothing";
}

TEST_F(EditTest, UndoTakesBackTheLastChangeAloneAndNotTheTypingBeforeIt)
{
    struct Case {
        const char* name;
        QStringList typed;  // the cursor then stands at the end of the last line
        Command change;
        std::vector<ModalAnswer::Answer> dialogs;
    };
    // The last column holds one answer for each dialog the command opens, in the order of opening.
    // Solve ODE asks twice, Find Zero and Integration once, and the others must open none.
    const Case cases[] = {
        {"Paste", {"line one", "line two"}, key(Qt::Key_Insert, Qt::ShiftModifier), {}},
        {"Paste last value", {"line one", "line two"}, key(Qt::Key_Up, Qt::ControlModifier), {}},
        {"function name", {"line one", "2*"}, key(Qt::Key_C, Qt::ControlModifier), {}},
        {"Clear All", {"line one", "line two"}, key(Qt::Key_F9, Qt::ControlModifier), {}},
        {"Calculate", {"line one", "2*3"}, key(Qt::Key_Right, Qt::ControlModifier), {}},
        {"Statistic", {"line one", "1,2,3"}, key(Qt::Key_Left, Qt::ControlModifier), {}},
        {"Find Zero", {"line one", "x-1"}, key(Qt::Key_Z, Qt::ControlModifier), {answerByTyping("0\t2\n")}},
        {"Integration", {"line one", "x"}, key(Qt::Key_I, Qt::ControlModifier), {answerByTyping("0\t1\n")}},
        {"Solve ODE",
         {"{", "1", "}"},
         key(Qt::Key_O, Qt::ControlModifier),
         {answerByTyping("1\n"), answerByTyping("\t1\n")}},
        {"Load last session", {"line one", "line two"}, key(Qt::Key_F4, Qt::NoModifier), {}},
    };
    // The file for the last case. F4 looks for it in the current directory, which is the test's
    // own.
    ASSERT_TRUE(writeWholeFile("LastSess", "loaded\r\n\x1A"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the history along with the text, so that the undo steps counted below belong to
        // this case alone.
        edit.setPlainText("");
        QApplication::clipboard()->setText("-1");
        typeLines(c.typed);
        const QString typed = text();
        {
            // The answers live in a block of their own that ends after the wait, because Solve ODE
            // runs on after the key press has returned and may open its second dialog then. The
            // long time-out allows for its thread being served late. For the other commands the
            // wait ends at once.
            const ModalAnswers dialogs(c.dialogs, solveOdeWait);
            c.change(*window);
            ASSERT_TRUE(waitForSolveOde(*window));
            EXPECT_EQ(dialogs.seen(), c.dialogs.size());
        }
        const QString changed = text();
        // If the command had changed nothing, the comparisons after the two undos would prove
        // nothing.
        ASSERT_NE(changed, typed);
        // Typing right behind the change tempts the editor to join both into one undo step. For
        // Paste the last line goes from "line two" to "line two-1" and then "line two-19"; the
        // first undo must take back the 9 alone, the second the "-1" alone.
        typeLines({"9"});

        pressKey(Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_EQ(text().toStdString(), changed.toStdString()) << "the typing after the change goes alone";
        pressKey(Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_EQ(text().toStdString(), typed.toStdString()) << "then the change goes, all of it and alone";
    }
}

TEST_F(EditTest, EditMenuGreysOutWhatCannotActForThisShowingOnly)
{
    struct Case {
        const char* name;
        std::function<void(EditTest&)> prepare;
        std::map<QString, bool> enabled;
    };
    // The cases build on each other in one window. The third keeps the text, history and clipboard
    // of the second and only drops the selection, so just Cut and Copy turn grey.
    const Case cases[] = {
        {"empty window, nothing to undo, no clipboard text",
         [](EditTest&) {},
         {{"Undo", false},
          {"Cut", false},
          {"Copy", false},
          {"Paste", false},
          {"Paste last value", true},
          {"Clear All", false}}},
        {"text typed and selected, clipboard text",
         [](EditTest& t) {
             // Typed and not set, since setPlainText() would leave nothing to undo and Undo would
             // stay grey.
             t.type("2+3");
             t.select(0, 1);
             QApplication::clipboard()->setText("4");
         },
         {{"Undo", true},
          {"Cut", true},
          {"Copy", true},
          {"Paste", true},
          {"Paste last value", true},
          {"Clear All", true}}},
        {"selection removed again",
         [](EditTest& t) { t.putCursor(1); },
         {{"Undo", true},
          {"Cut", false},
          {"Copy", false},
          {"Paste", true},
          {"Paste last value", true},
          {"Clear All", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*this);
        EXPECT_EQ(enabledWhileShown("Edit"), c.enabled);
        // A disabled action ignores trigger(), so an item left grey after the showing would refuse
        // a later command even when there was something to act on by then.
        for (const auto& [item, shownEnabled] : c.enabled)
            EXPECT_TRUE(menuItem(*window, "Edit", item).isEnabled()) << item.toStdString() << " after the showing";
    }
}

TEST_F(EditTest, OtherSubmenusShowUnchanged)
{
    for (const char* name : {"File", "Operations", "Configuration", "Help"}) {
        SCOPED_TRACE(name);
        for (const auto& [item, enabled] : enabledWhileShown(name))
            EXPECT_TRUE(enabled) << item.toStdString();
    }
}

TEST_F(EditTest, PasteLastValueInsertsAndSelectsTheNumber)
{
    struct Case {
        const char* name;
        QString calculated;  // typed on the first line and calculated, or nothing
        QString after;       // typed behind the result, the cursor then put at cursorAt
        int cursorAt;
        QString text;
        int selectionStart;
    };
    const QString third = "0.333333333333333";
    // "1/3 = 0.333333333333333" has 23 characters and the line end makes 24, so offset 24 is the
    // start of the second line. Offset 25 lies between the "a" and the "b" typed there, and the
    // number must go in at that place.
    const Case cases[] = {
        {"before any Calculate", "", "", 0, "0", 0},
        {"at the end of the text", "1/3", "", 24, "1/3 = 0.333333333333333\n" + third, 24},
        {"inside a line", "1/3", "ab", 25, "1/3 = 0.333333333333333\na" + third + "b", 25},
    };
    // In this order: the first case runs before any Calculate of the window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit.clear();
        if (!c.calculated.isEmpty()) {
            typeLines({c.calculated});
            pressKey(Qt::Key_Right, Qt::ControlModifier);
            typeLines({c.after});
        }
        putCursor(c.cursorAt);

        pressKey(Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(text(), c.text);
        // Until something has been calculated in the window, the last value is 0.
        const QString number = c.calculated.isEmpty() ? "0" : third;
        EXPECT_EQ(edit.textCursor().selectedText(), number);
        EXPECT_EQ(edit.textCursor().selectionStart(), c.selectionStart);
        EXPECT_EQ(edit.textCursor().position(), c.selectionStart + number.size()) << "the cursor ends the number";
    }
}

TEST_F(EditTest, FunctionKeysInsertTheNameWithTheCursorInside)
{
    struct Case {
        char letter;
        Qt::KeyboardModifiers modifiers;
        QString inserted;
        int advance;
    };
    // advance counts from the place of insertion to the cursor: 4 in "cos()" is the place between
    // the parentheses, while "^" has none and the cursor goes behind it. The case of the letter
    // decides the case of the name.
    const Case cases[] = {
        {'c', Qt::ControlModifier, "cos()", 4},  {'C', Qt::ControlModifier, "COS()", 4},
        {'s', Qt::ControlModifier, "sin()", 4},  {'S', Qt::ControlModifier, "SIN()", 4},
        {'t', Qt::ControlModifier, "tan()", 4},  {'T', Qt::ControlModifier, "TAN()", 4},
        {'n', Qt::ControlModifier, "ln()", 3},   {'N', Qt::ControlModifier, "LN()", 3},
        {'l', Qt::ControlModifier, "log()", 4},  {'L', Qt::ControlModifier, "LOG()", 4},
        {'p', Qt::ControlModifier, "^", 1},      {'P', Qt::ControlModifier, "^", 1},
        {'q', Qt::ControlModifier, "sqrt()", 5}, {'Q', Qt::ControlModifier, "SQRT()", 5},
        {'e', Qt::ControlModifier, "erf()", 4},  {'E', Qt::ControlModifier, "ERF()", 4},
        {'f', Qt::ControlModifier, "fac()", 4},  {'F', Qt::ControlModifier, "FAC()", 4},
        {'c', Qt::AltModifier, "arccos()", 7},   {'C', Qt::AltModifier, "ARCCOS()", 7},
        {'s', Qt::AltModifier, "arcsin()", 7},   {'S', Qt::AltModifier, "ARCSIN()", 7},
        {'t', Qt::AltModifier, "arctan()", 7},   {'T', Qt::AltModifier, "ARCTAN()", 7},
    };
    for (const Case& c : cases) {
        const bool upper = QChar(c.letter).isUpper();
        SCOPED_TRACE((c.modifiers == Qt::AltModifier ? "Alt+" : "Ctrl+") + std::string(1, c.letter));
        edit.setPlainText("2*");
        putCursor(2);
        // A capital is sent with Shift held, as a keyboard would send it.
        QTest::keyClick(&edit, c.letter, c.modifiers | (upper ? Qt::ShiftModifier : Qt::NoModifier));
        EXPECT_EQ(text(), "2*" + c.inserted);
        EXPECT_EQ(edit.textCursor().position(), 2 + c.advance);
        EXPECT_FALSE(edit.textCursor().hasSelection());
    }
}

TEST_F(EditTest, FunctionTextReplacesASelectionAndStillLeavesTheCursorInside)
{
    edit.setPlainText("2*abc");
    // Takes "abc". The cursor must be counted from the start of the selection, 2 + 4 = 6; counted
    // from its end at 5 it would come to 9, behind the seven characters of the new text.
    select(2, 5);
    QTest::keyClick(&edit, 'c', Qt::ControlModifier);
    EXPECT_EQ(text(), "2*cos()");
    EXPECT_EQ(edit.textCursor().position(), 6);
}
