/*
 * Checks the edit window through its own calls and, where those do not show enough, through the Qt
 * editor and the clipboard. Positions are offsets from 0 in which a line end counts as one
 * character, and lines are numbered from 0. Some groups pair a table of cases with one
 * parameterised test; others are single sequences whose steps build on each other. The file tests
 * add a temporary directory and compare raw bytes there with the text in the window.
 */
#include "platform/IAccessError.h"
#include "platform/IFont.h"
#include "platform/IFrameWindow.h"
#include "platform/IMultiLineEdit.h"
#include "platform/WholeFile.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

class EditFixture : public testing::Test {
protected:
    IFrameWindow frame{"Edit", WND_MAIN};
    IMultiLineEdit edit{FID_CLIENT, &frame, &frame, IRectangle(),
                        IMultiLineEdit::verticalScroll | IMultiLineEdit::horizontalScroll};

    void SetUp() override { frame.setClient(&edit); }

    std::string text() const { return edit.text().c_str(); }
    // Asks Qt, whose selectedText() gives U+2029 in place of a line feed, and turns the result
    // into UTF-8; text() gives the window's 8-bit characters instead.
    std::string selected() const
    {
        return static_cast<QPlainTextEdit*>(edit.widget())->textCursor().selectedText().toStdString();
    }
};

struct Lines {
    const char* name;
    const char* text;
    unsigned long count;
    const char* lastLine;  // the text of line count - 1
};

void PrintTo(const Lines& row, std::ostream* out) { *out << row.name; }

class LineCount : public EditFixture, public testing::WithParamInterface<Lines> {};

// A line end closes the line before it and opens none that counts: "a\n\n" has the lines "a" and
// "", so 2, and text(2) is empty.
TEST_P(LineCount, DoesNotCountAnEmptyLastLine)
{
    edit.setText(GetParam().text);
    EXPECT_EQ(edit.numberOfLines(), GetParam().count);
    // With count 0, count - 1 would wrap round to the largest unsigned long.
    if (GetParam().count > 0) {
        EXPECT_STREQ(edit.text(GetParam().count - 1).c_str(), GetParam().lastLine);
    }
    EXPECT_STREQ(edit.text(GetParam().count).c_str(), "") << "no text past the last line";
}

INSTANTIATE_TEST_SUITE_P(Cases, LineCount,
                         testing::Values(Lines{"empty", "", 0, ""}, Lines{"oneLine", "a", 1, "a"},
                                         Lines{"oneEndedLine", "a\n", 1, "a"}, Lines{"twoLines", "a\nb", 2, "b"},
                                         Lines{"emptyLineInside", "a\n\nb", 3, "b"},
                                         Lines{"emptyLineAtEnd", "a\n\n", 2, ""}, Lines{"lineEndOnly", "\n", 1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditFixture, OffsetsCountALineEndAsOneCharacter)
{
    edit.setText("ab\ncd\nef");
    edit.setCursorLinePosition(2);
    EXPECT_EQ(edit.cursorPosition(), 6);
    EXPECT_EQ(edit.cursorLinePosition(), 2u);
    EXPECT_EQ(edit.textLength(), 8u);
    edit.setCursorPosition(4);
    EXPECT_EQ(edit.cursorLinePosition(), 1u);
    EXPECT_FALSE(edit.hasSelectedText());
}

struct Selection {
    const char* name;
    long lower;
    long upper;
    const char* selected;
    long cursor;
};

void PrintTo(const Selection& row, std::ostream* out) { *out << row.name; }

class SelectRange : public EditFixture, public testing::WithParamInterface<Selection> {};

// In "ab\ncdef" the range 4 to 5 takes "de" and leaves the cursor at 6. Bounds outside the text
// are drawn in to it, so 99 ends at the length, 7. With 3 and 2 the end falls on the start:
// nothing is selected and the cursor stands at 3.
TEST_P(SelectRange, IncludesBothBoundsWithTheCursorAfterTheUpperOne)
{
    edit.setText("ab\ncdef");
    edit.selectRange(IRange(GetParam().lower, GetParam().upper));
    EXPECT_EQ(selected(), GetParam().selected);
    EXPECT_EQ(edit.cursorPosition(), GetParam().cursor);
}

// The line end appears as the three UTF-8 bytes of U+2029. The literal is split after them because
// a "c" right behind would be read as one more hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(Cases, SelectRange,
                         testing::Values(Selection{"inside", 4, 5, "de", 6}, Selection{"oneCharacter", 0, 0, "a", 1},
                                         Selection{"acrossLineEnd", 1, 3,
                                                   "b\xe2\x80\xa9"
                                                   "c",
                                                   4},
                                         Selection{"belowZeroCountsAsZero", -5, 1, "ab", 2},
                                         Selection{"pastTheEndCountsAsEnd", 5, 99, "ef", 7},
                                         Selection{"toEndOfText", 3, endOfText, "cdef", 7},
                                         Selection{"upperBelowLowerSelectsNothing", 3, 2, "", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditFixture, AddLineInsertsBeforeTheLineAndEachLineFeedEndsALine)
{
    edit.setText("first\nsecond");
    edit.addLine("new", 1);
    EXPECT_EQ(text(), "first\nnew\nsecond");
    edit.addLine("|____\n ", 3);
    EXPECT_EQ(text(), "first\nnew\nsecond") << "line 3 does not exist";
    edit.addLine("|____\n ", 2);
    EXPECT_EQ(text(), "first\nnew\n|____\n \nsecond");
}

TEST_F(EditFixture, AddLineOnAnEmptyTextInsertsNothing)
{
    edit.addLine("", 0);
    EXPECT_EQ(text(), "");
}

TEST_F(EditFixture, ReplacingTheLastLineLeavesTheCursorOnTheEmptyLineBelow)
{
    edit.setText("2+3");
    edit.addLine("2+3 = 5", 0);
    edit.setCursorLinePosition(1);
    edit.removeLine(1);

    EXPECT_EQ(text(), "2+3 = 5\n");
    EXPECT_EQ(edit.cursorPosition(), 8);
    EXPECT_EQ(edit.cursorLinePosition(), 1u);
    EXPECT_EQ(edit.numberOfLines(), 1u);
}

// The cursor at 2 stood before "old" and afterwards stands before "c". A line number past the end
// removes nothing.
TEST_F(EditFixture, RemoveLineTakesItsLineEndAndKeepsAnEarlierCursor)
{
    edit.setText("a\nold\nc");
    edit.setCursorLinePosition(1);
    edit.removeLine(1);
    EXPECT_EQ(text(), "a\nc");
    EXPECT_EQ(edit.cursorPosition(), 2);
    edit.removeLine(5);
    EXPECT_EQ(text(), "a\nc");
}

struct Appending {
    const char* name;
    const char* before;
    const char* after;
};

void PrintTo(const Appending& row, std::ostream* out) { *out << row.name; }

class AddLineAsLast : public EditFixture, public testing::WithParamInterface<Appending> {};

// Adding an empty line shows the line end alone: an open "b" gets one, a text that ends in one is
// left as it is, and an empty text stays empty.
TEST_P(AddLineAsLast, EndsAnOpenLastLineFirst)
{
    edit.setText(GetParam().before);
    edit.addLineAsLast("");
    EXPECT_EQ(text(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddLineAsLast,
                         testing::Values(Appending{"openLastLine", "a\nb", "a\nb\n"},
                                         Appending{"endedLastLine", "a\n", "a\n"}, Appending{"emptyText", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditFixture, InsertPutsTheCursorBehindTheText)
{
    edit.setText("ab");
    edit.setCursorPosition(1);
    edit.insert("cos()");
    EXPECT_EQ(text(), "acos()b");
    EXPECT_EQ(edit.cursorPosition(), 6);
}

// 0xE9 is a whole character in the window's 8-bit text but not valid UTF-8 here; taken as UTF-8,
// the bytes would not come back unchanged.
TEST_F(EditFixture, EightBitCharactersKeepOneOffsetEach)
{
    edit.setText(IString("\xe9t\xe9"));
    edit.selectRange(IRange(1, 1));
    EXPECT_EQ(edit.textLength(), 3u);
    EXPECT_EQ(text(), "\xe9t\xe9");
    EXPECT_EQ(selected(), "t");
}

// The clipboard outlives a test and may still hold text from another one, so it is cleared first.
// copy() has to leave the selection in place, because the cut() after it works on the same four
// characters.
TEST_F(EditFixture, ClipboardOperations)
{
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(edit.clipboardHasTextFormat());
    edit.setText("copy me");
    edit.selectRange(IRange(0, 3));
    ASSERT_TRUE(edit.hasSelectedText());

    edit.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copy");
    EXPECT_TRUE(edit.clipboardHasTextFormat());
    edit.cut();
    EXPECT_EQ(text(), " me");
    edit.setCursorPosition(3);
    edit.paste();
    EXPECT_EQ(text(), " mecopy");
}

// setText leaves nothing to undo; the insert after it is the first change that undo can take back.
TEST_F(EditFixture, UndoTakesBackTheLastChange)
{
    edit.setText("a");
    EXPECT_FALSE(edit.isUndoable());
    edit.setCursorPosition(1);
    edit.insert("b");
    ASSERT_TRUE(edit.isUndoable());
    edit.undo();
    EXPECT_EQ(text(), "a");
    edit.removeAll();
    EXPECT_EQ(edit.numberOfLines(), 0u);
}

TEST_F(EditFixture, StyleGivesBothScrollBarsAndNoWordWrap)
{
    auto* editor = static_cast<QPlainTextEdit*>(edit.widget());
    EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(editor->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(editor->isReadOnly());
    EXPECT_FALSE(editor->tabChangesFocus());
}

TEST_F(EditFixture, ColorsOfBackgroundAndText)
{
    edit.setColor(IMultiLineEdit::background, IColor::white);
    edit.setColor(IMultiLineEdit::foreground, IColor(0x12, 0x34, 0x56));
    EXPECT_EQ(edit.color(IMultiLineEdit::background), IColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(edit.color(IMultiLineEdit::foreground), IColor(0x12, 0x34, 0x56));
    EXPECT_EQ(IColor(IColor::darkCyan), IColor(0x00, 0x92, 0xAA));
    EXPECT_EQ(IColor(IColor::Color(16)), IColor(IColor::black)) << "numbers outside the table give black";
}

TEST_F(EditFixture, FontIsApplied)
{
    IFont font;
    font.setPointSize(17).setBold();
    edit.setFont(font);
    EXPECT_EQ(edit.widget()->font().pointSize(), 17);
    EXPECT_TRUE(edit.widget()->font().bold());
}

class EditFileFixture : public EditFixture {
protected:
    QTemporaryDir directory;
    std::string path(const char* name) const { return QDir(directory.path()).filePath(name).toStdString(); }
    QByteArray bytesOf(const char* name) const
    {
        return wholeFileBytes(QString::fromStdString(path(name))).value_or(QByteArray());
    }
    // ASSERT_TRUE needs a function that returns void; a failure leaves this helper but not the
    // test that called it.
    void write(const char* name, const QByteArray& bytes) const
    {
        ASSERT_TRUE(writeWholeFile(QString::fromStdString(path(name)), bytes));
    }
};

// The result counts the bytes before the end mark: a, CR, LF and b make 4, while the file holds 5.
// A second export replaces the file's contents.
TEST_F(EditFileFixture, ExportWritesCrLfLineEndsAndTheEndMark)
{
    edit.setText("a\nb");
    EXPECT_EQ(edit.exportToFile(path("LastSess").c_str()), 4u);
    EXPECT_EQ(bytesOf("LastSess"), QByteArray("a\r\nb\x1a"));

    edit.setText("2+3 = 5");
    edit.exportToFile(path("LastSess").c_str());
    EXPECT_EQ(bytesOf("LastSess"), QByteArray("2+3 = 5\x1a"));
}

// Not even the end mark is written, so an earlier file keeps its contents.
TEST_F(EditFileFixture, ExportOfAnEmptyTextWritesNothing)
{
    write("LastSess", "kept\x1a");
    EXPECT_EQ(edit.exportToFile(path("LastSess").c_str()), 0u);
    EXPECT_EQ(bytesOf("LastSess"), QByteArray("kept\x1a"));
}

// The cursor is at 0 after setText, so the import comes in before "x". The last byte, here the end
// mark, is dropped and CR LF becomes one line feed.
TEST_F(EditFileFixture, ImportInsertsAllButTheLastByteAtTheCursor)
{
    write("LastSess", "a\r\nb\x1a");
    edit.setText("x");
    edit.importFromFile(path("LastSess").c_str());
    EXPECT_EQ(text(), "a\nbx");
}

TEST_F(EditFileFixture, ImportOfAMissingOrEmptyFileThrowsTheAccessError)
{
    EXPECT_THROW(edit.importFromFile(path("missing").c_str()), IAccessError);
    write("empty", "");
    EXPECT_THROW(edit.importFromFile(path("empty").c_str()), IAccessError);
}

}  // namespace
