/*
 * Compares the edit window with a plain Qt editor, pixel by pixel, on lines longer than
 * LongLineTextEdit::longLineLength. The fixture gives both the same style, size and text; a test
 * then scrolls, types, selects or places the cursor in the two alike and grabs their viewports as
 * images. A further check makes sure that Qt drew something, since two blank images would be equal
 * as well. The last test checks that a line of about a megabyte comes through setText and the
 * clipboard unchanged.
 */
#include "platform/EditStyle.h"
#include "platform/IFrameWindow.h"
#include "platform/IMultiLineEdit.h"
#include "platform/LongLineTextEdit.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Ten characters a turn and a closing digit: 10 * times + 1 characters without a line end, so 3
// turns give 31.
QString repeated(int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += QStringLiteral("1+2*3-4/5+");
    return text + QLatin1Char('1');
}

// The edit window of the program beside a bare Qt editor set up alike: the
// two must show the same pixels.
class LongLineFixture : public testing::Test {
protected:
    static constexpr unsigned style = IMultiLineEdit::verticalScroll | IMultiLineEdit::horizontalScroll;
    IFrameWindow frame{"Long line", WND_MAIN};
    IMultiLineEdit edit{FID_CLIENT, &frame, &frame, IRectangle(), style};
    QPlainTextEdit bare;

    void SetUp() override
    {
        frame.setClient(&edit);
        applyEditStyle(bare, style);
        for (QPlainTextEdit* editor : {program(), &bare})
            editor->setFixedSize(420, 160);
        frame.show();
        bare.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.widget()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
    }

    QPlainTextEdit* program() const { return static_cast<QPlainTextEdit*>(edit.widget()); }

    void setText(const QString& text)
    {
        program()->setPlainText(text);
        bare.setPlainText(text);
    }

    // The whole view, or a strip of it as narrow as the cursor's blink repaints.
    static QImage view(QPlainTextEdit& editor, int stripWidth = 0)
    {
        QWidget* viewport = editor.viewport();
        const QRect strip(viewport->width() / 2, 0, stripWidth, viewport->height());
        return viewport->grab(stripWidth ? strip : viewport->rect()).toImage();
    }
};

struct View {
    const char* name;
    double scroll;       // of the horizontal scroll bar's range
    bool typedAtStart;   // shown, then a character typed at the start of the long line
    int selectionStart;  // characters from the first one in view; both 0 for none
    int selectionEnd;    // past the end of the text stands for the end
    int stripWidth;      // of the part painted and compared; 0 for the whole view
};

void PrintTo(const View& row, std::ostream* out) { *out << row.name; }

class LongLineView : public LongLineFixture, public testing::WithParamInterface<View> {};

TEST_P(LongLineView, LooksAsQtDrawsTheWholeLine)
{
    const View& row = GetParam();
    const QString longLine = repeated(2 * LongLineTextEdit::longLineLength / 10);
    ASSERT_GT(longLine.size(), LongLineTextEdit::longLineLength);
    setText(QStringLiteral("1+1\n") + longLine + QStringLiteral("\n2*2"));
    for (QPlainTextEdit* editor : {program(), &bare}) {
        QScrollBar* scroll = editor->horizontalScrollBar();
        scroll->setValue(int(row.scroll * scroll->maximum()));
        if (row.typedAtStart) {
            // Paints once first, so that the character is typed into a line that has already been
            // drawn.
            view(*editor);
            // A cursor made from the document, not the editor's own, so typing at the far left
            // does not scroll the view back.
            QTextCursor cursor(editor->document()->findBlockByNumber(1));
            cursor.insertText(QStringLiteral("("));
        }
    }
    ASSERT_GT(bare.horizontalScrollBar()->maximum(), 0);
    ASSERT_EQ(program()->horizontalScrollBar()->value(), bare.horizontalScrollBar()->value());
    if (row.selectionStart != row.selectionEnd) {
        // One and a half cursor heights down is the middle of the second line, the long one. The
        // position comes from the bare editor and is used for both, so that both select the same
        // characters.
        const int inView = bare.cursorForPosition(QPoint(0, bare.cursorRect().height() * 3 / 2)).position();
        // characterCount() includes the mark that ends the last block, so the last valid cursor
        // position is one less. An offset of 1 << 30 is cut down to it.
        const int length = bare.document()->characterCount() - 1;
        for (QPlainTextEdit* editor : {program(), &bare}) {
            // setTextCursor scrolls to bring the end of the selection into view; the value is kept
            // here and put back so that the intended part of the line is compared.
            const int scrolled = editor->horizontalScrollBar()->value();
            QTextCursor cursor = editor->textCursor();
            cursor.setPosition(std::min(inView + row.selectionStart, length));
            cursor.setPosition(std::min(inView + row.selectionEnd, length), QTextCursor::KeepAnchor);
            editor->setTextCursor(cursor);
            editor->horizontalScrollBar()->setValue(scrolled);
        }
    }

    const QImage shown = view(*program(), row.stripWidth);
    const QImage expected = view(bare, row.stripWidth);
    ASSERT_EQ(shown.size(), expected.size());
    // An image in one colour, that of the top left pixel: if what Qt drew equals it, the view was
    // blank and the comparison proves nothing.
    QImage plain(expected.size(), expected.format());
    plain.fill(expected.pixel(0, 0));
    EXPECT_NE(expected, plain) << "Qt drew nothing to compare with";
    EXPECT_TRUE(shown == expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongLineView,
                         testing::Values(View{"atTheStart", 0.0, false, 0, 0, 0},
                                         View{"inTheMiddle", 0.5, false, 0, 0, 0},
                                         View{"atTheEnd", 1.0, false, 0, 0, 0}, View{"afterTyping", 0.5, true, 0, 0, 0},
                                         View{"selectionAcrossTheLeftEdge", 0.5, false, -10, 20, 0},
                                         View{"selectionInView", 0.5, false, 5, 15, 0},
                                         View{"selectionToTheEndOfTheText", 1.0, false, 5, 1 << 30, 0},
                                         View{"narrowStripInTheMiddle", 0.5, false, 0, 0, 3},
                                         View{"narrowStripInASelection", 0.5, false, 0, 1 << 30, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LongLineFixture, TheCursorShowsWhereQtDrawsIt)
{
    // A cursor that does not blink shows all the time.
    struct SteadyCursor {
        // flashTime is read from hints, so hints has to be declared first. The setting holds for
        // the whole application; the destructor puts the old time back even when an ASSERT leaves
        // the test early.
        QStyleHints* hints = QGuiApplication::styleHints();
        const int flashTime = hints->cursorFlashTime();
        SteadyCursor() { hints->setCursorFlashTime(0); }
        ~SteadyCursor() { hints->setCursorFlashTime(flashTime); }
    } steady;
    const QString longLine = repeated(2 * LongLineTextEdit::longLineLength / 10);
    setText(longLine);
    std::vector<QImage> views;
    for (QPlainTextEdit* editor : {program(), &bare}) {
        // The editors sit in different windows and just one window is active at a time, so each is
        // activated, focused and grabbed in turn.
        editor->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor->window()));
        editor->setFocus();
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(int(longLine.size() / 2));
        editor->setTextCursor(cursor);
        views.push_back(view(*editor));
    }
    // Without focus the bare editor draws no cursor, so a view equal to the earlier one means that
    // the cursor was missing there.
    bare.clearFocus();
    EXPECT_NE(view(bare), views[1]) << "Qt drew no cursor to compare with";
    EXPECT_TRUE(views[0] == views[1]);
}

TEST_F(LongLineFixture, AMegabyteLineArrivesWhole)
{
    // 1048571 characters, 5 short of 2^20. They are plain ASCII, so the count of bytes equals that
    // of characters.
    const QString line = repeated(104857);
    for (const bool pasted : {false, true}) {
        edit.removeAll();
        if (pasted) {
            QGuiApplication::clipboard()->setText(line);
            edit.paste();
        } else {
            edit.setText(IString(line.toLatin1().constData()));
        }
        EXPECT_EQ(edit.numberOfLines(), 1u) << (pasted ? "pasted" : "set");
        EXPECT_EQ(edit.textLength(), static_cast<unsigned long>(line.size()));
        EXPECT_TRUE(edit.text() == IString(line.toLatin1().constData())) << (pasted ? "pasted" : "set");
    }
}

}  // namespace
