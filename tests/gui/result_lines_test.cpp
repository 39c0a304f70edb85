/*
 * Runs sequences of result lines through a plain text editor and checks the text and the cursor
 * they leave. Each case loads a text, gives ResultLines the zero-based line to start at, and lets
 * its own function write the block. The separator follows the result lines, and the input line is
 * removed last, where a case removes it.
 */
#include "commands/ResultLines.h"
#include "platform/IMultiLineEdit.h"

#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString separator = "|_______________________________________________________";

}  // namespace

// The block layout that the commands with a separator share.
TEST(ResultLines, BlockEndsWithTheSeparatorAndTheCursorOnTheBlankLine)
{
    struct Case {
        const char* name;
        QString text;
        unsigned long firstLine;
        std::function<void(ResultLines&)> write;
        QString result;
        // Zero-based block that holds the single space. In the first case the three results and
        // the separator fill blocks 0 to 3, so the cursor must stand on 4.
        int cursorLine;
    };
    const Case cases[] = {
        {"input line replaced", "x^2 = 0.3 |area\nnext", 0,
         [](ResultLines& lines) {
             lines.write("x^2");
             lines.write("| first");
             lines.write("| second");
             lines.writeSeparator();
             lines.removeInputLine();
         },
         "x^2\n| first\n| second\n" + separator + "\n \nnext", 4},
        {"input line kept", "1,2\nnext", 1,
         [](ResultLines& lines) {
             lines.write("| mean");
             lines.writeSeparator();
         },
         "1,2\n| mean\n" + separator + "\n \nnext", 3},
        {"text emptied since", "", 1,
         [](ResultLines& lines) {
             lines.write("| mean");
             lines.writeSeparator();
         },
         "| mean\n" + separator + "\n \n", 2},
        {"line gone past the end since", "1,2\n", 2,
         [](ResultLines& lines) {
             lines.write("| mean");
             lines.writeSeparator();
         },
         "1,2\n| mean\n" + separator + "\n \n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IMultiLineEdit edit(1, nullptr, nullptr);
        edit.setText(c.text.toLatin1().constData());
        ResultLines lines(edit, c.firstLine);
        c.write(lines);
        auto& editor = static_cast<QPlainTextEdit&>(*edit.widget());
        EXPECT_EQ(editor.toPlainText(), c.result);
        EXPECT_EQ(editor.textCursor().blockNumber(), c.cursorLine);
        EXPECT_EQ(editor.textCursor().positionInBlock(), 0);
    }
}
