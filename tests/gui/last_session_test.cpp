/*
 * Checks how the text of the edit window is saved to the file LastSess and loaded back with F4.
 * The tests write or read the raw bytes themselves, so they pin down the file format: CR LF
 * between lines and the byte 0x1A at the end. The file name is relative, so both sides meet in the
 * current directory. Loads that must fail are answered through a ModalAnswer created before the
 * key is pressed.
 */
#include "main_window_driver.h"
#include "tests/support/ModalAnswer.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

class LastSessionTest : public MainWindowTest {
protected:
    // A missing file and an empty one both read as empty bytes here.
    static QByteArray fileBytes() { return wholeFileBytes("LastSess").value_or(QByteArray()); }
    static void writeFile(const QByteArray& bytes) { ASSERT_TRUE(writeWholeFile("LastSess", bytes)); }
    void loadWithF4() { pressKey(Qt::Key_F4); }
};

}  // namespace

TEST_F(LastSessionTest, SaveWritesTheTextWithCrLfAndTheEndMark)
{
    struct Case {
        const char* name;
        QString text;
        QByteArray bytes;
    };
    // "a\nb" becomes five bytes: a, CR, LF, b and the end mark. The b is written as \x62 because a
    // hex escape swallows all hex digits after it, and b is one.
    const Case cases[] = {
        {"one line", "2+3 = 5", "2+3 = 5\x1A"},
        {"two lines", "a\nb", "\x61\x0D\x0A\x62\x1A"},
        {"empty last line", "2+3 = 5\n", "2+3 = 5\r\n\x1A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit.setPlainText(c.text);
        EXPECT_TRUE(window->saveLastSession());
        EXPECT_EQ(fileBytes(), c.bytes);
    }
}

TEST_F(LastSessionTest, EmptyTextLeavesTheEarlierFile)
{
    writeFile("kept\x1A");
    EXPECT_FALSE(window->saveLastSession());
    EXPECT_EQ(fileBytes(), QByteArray("kept\x1A"));
}

TEST_F(LastSessionTest, F4InsertsTheFileAboveTheTextAndPutsTheCursorBehindIt)
{
    struct Case {
        const char* name;
        QByteArray file;
        QString before;
        QString after;
        int cursorLine;
    };
    const Case cases[] = {
        {"into an empty text", "\x61\x0D\x0A\x62\x1A", "", "a\nb\n", 2},
        {"above a line", "\x61\x0D\x0A\x62\x1A", "x", "a\nb\nx\n", 3},
        {"a file without end mark loses its last character", "ab", "", "a\n", 1},
        {"an older file in code page 850",
         "\x81"
         "ber\x1A",
         "",
         QString::fromUtf8("\xC3\xBC"
                           "ber\n"),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.file);
        edit.setPlainText(c.before);
        loadWithF4();
        EXPECT_EQ(edit.toPlainText(), c.after);
        EXPECT_EQ(cursorLine(), c.cursorLine);
        EXPECT_TRUE(cursorAtLineStart());
    }
}

TEST_F(LastSessionTest, F4AgainInsertsTheTextOnceMoreOnTop)
{
    // The first load gives "1+1\n", and typing at its start makes "2+21+1\n". The second load goes
    // above that and adds no further line break at the end, since the text already has one.
    writeFile("1+1\x1A");
    loadWithF4();
    edit.moveCursor(QTextCursor::Start);
    edit.insertPlainText("2+2");
    loadWithF4();
    EXPECT_EQ(edit.toPlainText(), "1+1\n2+21+1\n");
}

TEST_F(LastSessionTest, NothingToLoadWithoutAFileOfTextLeavesTheTextAlone)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> file;
    };
    const Case cases[] = {
        {"no file", std::nullopt},
        {"empty file", QByteArray()},
        {"only the end mark", QByteArray("\x1A")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before wrote; otherwise "no file" would depend on the order of the
        // cases.
        QFile::remove("LastSess");
        if (c.file)
            writeFile(*c.file);
        edit.setPlainText("x");
        const ModalAnswer box(answerWithButton("OK"));
        loadWithF4();
        EXPECT_TRUE(box.seen());
        EXPECT_EQ(box.title(), "Error");
        EXPECT_EQ(box.text(), "Nothing to load");
        EXPECT_EQ(edit.toPlainText(), "x");
    }
}

TEST_F(LastSessionTest, F4OnAFolderOrPipeSaysItCannotReadAndKeepsTheText)
{
    struct Case {
        const char* name;
        std::function<bool()> make;
    };
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a load that simply opened it would hang the test.
    const Case cases[] = {
        {"folder", [] { return QDir().mkdir("LastSess"); }},
        {"named pipe", [] { return mkfifo("LastSess", 0600) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One call removes a folder and the other a pipe; the one that does not fit fails without
        // effect.
        QDir().rmdir("LastSess");
        QFile::remove("LastSess");
        ASSERT_TRUE(c.make());
        edit.setPlainText("1+1 = 2\nx");
        const ModalAnswer box(answerWithButton("OK"));
        loadWithF4();
        EXPECT_TRUE(box.seen());
        EXPECT_EQ(box.title(), "Error");
        EXPECT_EQ(box.text(), "Cannot read last session");
        EXPECT_EQ(edit.toPlainText().toStdString(), "1+1 = 2\nx");
        EXPECT_TRUE(window->isVisible());
    }
}
