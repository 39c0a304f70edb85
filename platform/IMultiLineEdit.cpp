/*
 * Maps line numbers and character offsets onto the blocks and positions of a QTextDocument, one
 * block for each line. The class adds no fields, so queries read the widget's document afresh.
 * Line edits and removeAll work through a cursor of their own, while insert, cut, paste and import
 * act at the visible cursor. Editing methods other than setText and undo open an UndoStep before
 * they touch the document.
 */
#include "platform/IMultiLineEdit.h"
#include "platform/CrLfTextFile.h"
#include "platform/EditStyle.h"
#include "platform/IAccessError.h"
#include "platform/IFont.h"
#include "platform/LongLineTextEdit.h"
#include "platform/NewControl.h"
#include "platform/TextConversion.h"
#include "platform/UndoStep.h"
#include "platform/WholeFile.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

IMultiLineEdit::IMultiLineEdit(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                               unsigned style)
{
    auto* edit = newControl<LongLineTextEdit>(parent, rectangle);
    applyEditStyle(*edit, style);
    initialize(edit, id, owner);
}

QPlainTextEdit* IMultiLineEdit::editor() const { return static_cast<QPlainTextEdit*>(widget()); }

IString IMultiLineEdit::text() const { return toIString(editor()->toPlainText()); }

IMultiLineEdit& IMultiLineEdit::setText(const IString& text)
{
    // setPlainText also clears the undo history, so undo cannot bring the earlier text back.
    editor()->setPlainText(toQString(text));
    return *this;
}

IString IMultiLineEdit::text(unsigned long lineNumber) const
{
    if (lineNumber >= numberOfLines())
        return IString();
    return toIString(editor()->document()->findBlockByNumber(int(lineNumber)).text());
}

unsigned long IMultiLineEdit::numberOfLines() const
{
    const QTextDocument* document = editor()->document();
    if (document->isEmpty())
        return 0;
    // A block's length counts its separator, so 1 means no characters. "a\nb\n" has three blocks,
    // the last one empty, and gives 2 lines; "a\nb" has two blocks and gives 2 as well.
    const bool emptyLastLine = document->lastBlock().length() == 1;
    return static_cast<unsigned long>(document->blockCount() - (emptyLastLine ? 1 : 0));
}

unsigned long IMultiLineEdit::textLength() const
{
    // characterCount includes the separator that ends the last block: "ab\nc" gives 5 - 1 = 4, an
    // empty text 0.
    return static_cast<unsigned long>(editor()->document()->characterCount() - 1);
}

unsigned long IMultiLineEdit::cursorLinePosition() const
{
    return static_cast<unsigned long>(editor()->textCursor().blockNumber());
}

IMultiLineEdit& IMultiLineEdit::setCursorLinePosition(unsigned long lineNumber)
{
    const QTextDocument* document = editor()->document();
    const int line = int(std::min<unsigned long>(lineNumber, unsigned(document->blockCount() - 1)));
    return setCursorPosition(document->findBlockByNumber(line).position());
}

long IMultiLineEdit::cursorPosition() const { return editor()->textCursor().position(); }

IMultiLineEdit& IMultiLineEdit::setCursorPosition(long offset)
{
    // textCursor returns a copy; the visible cursor moves only when setTextCursor hands it back.
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(int(std::clamp(offset, 0L, long(textLength()))));
    editor()->setTextCursor(cursor);
    return *this;
}

IMultiLineEdit& IMultiLineEdit::addLine(const IString& text, unsigned long lineNumber)
{
    const UndoStep step(*this);
    const QTextDocument* document = editor()->document();
    if (document->isEmpty() || lineNumber >= unsigned(document->blockCount()))
        return *this;
    QTextCursor cursor(document->findBlockByNumber(int(lineNumber)));
    cursor.insertText(toQString(text) + QLatin1Char('\n'));
    return *this;
}

IMultiLineEdit& IMultiLineEdit::addLineAsLast(const IString& text)
{
    const UndoStep step(*this);
    QTextCursor cursor(editor()->document());
    cursor.movePosition(QTextCursor::End);
    // True for an empty text and behind a final line end. Adding "b" to "a" or to "a\n" gives
    // "a\nb" both times, with no blank line between.
    const bool lastLineEnded = cursor.atBlockStart();
    cursor.insertText((lastLineEnded ? QString() : QStringLiteral("\n")) + toQString(text));
    return *this;
}

IMultiLineEdit& IMultiLineEdit::removeLine(unsigned long lineNumber)
{
    const UndoStep step(*this);
    const QTextDocument* document = editor()->document();
    if (document->isEmpty() || lineNumber >= unsigned(document->blockCount()))
        return *this;
    const QTextBlock line = document->findBlockByNumber(int(lineNumber));
    QTextCursor cursor(line);
    const bool isLast = !line.next().isValid();
    cursor.setPosition(isLast ? line.position() + line.length() - 1 : line.next().position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return *this;
}

IMultiLineEdit& IMultiLineEdit::insert(const IString& text)
{
    const UndoStep step(*this);
    editor()->insertPlainText(toQString(text));
    return *this;
}

IMultiLineEdit& IMultiLineEdit::removeAll()
{
    const UndoStep step(*this);
    QTextCursor cursor(editor()->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    return *this;
}

IMultiLineEdit& IMultiLineEdit::selectRange(const IRange& range)
{
    const TextSpan span = spanWithin(range, long(textLength()));
    QTextCursor cursor = editor()->textCursor();
    // This call drops the old selection and sets the anchor; the next one moves only the cursor.
    // In "abcd" the inclusive range 1 to 2 puts the cursor at 3 and selects "bc".
    cursor.setPosition(int(span.first));
    cursor.setPosition(int(span.behindLast), QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    editor()->ensureCursorVisible();
    return *this;
}

IBase::Boolean IMultiLineEdit::hasSelectedText() const { return editor()->textCursor().hasSelection(); }

IMultiLineEdit& IMultiLineEdit::cut()
{
    const UndoStep step(*this);
    editor()->cut();
    return *this;
}

IMultiLineEdit& IMultiLineEdit::copy()
{
    editor()->copy();
    return *this;
}

IMultiLineEdit& IMultiLineEdit::paste()
{
    const UndoStep step(*this);
    editor()->paste();
    return *this;
}

IBase::Boolean IMultiLineEdit::clipboardHasTextFormat() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

IMultiLineEdit& IMultiLineEdit::undo()
{
    editor()->undo();
    return *this;
}

IBase::Boolean IMultiLineEdit::isUndoable() const { return editor()->document()->isUndoAvailable(); }

IMultiLineEdit& IMultiLineEdit::setColor(ColorArea area, const IColor& color)
{
    QPalette palette = editor()->palette();
    palette.setColor(area == background ? QPalette::Base : QPalette::Text, color.asQColor());
    editor()->setPalette(palette);
    return *this;
}

IColor IMultiLineEdit::color(ColorArea area) const
{
    return IColor::fromQColor(editor()->palette().color(area == background ? QPalette::Base : QPalette::Text));
}

IMultiLineEdit& IMultiLineEdit::setFont(const IFont& font)
{
    editor()->setFont(font.qFont());
    return *this;
}

unsigned long IMultiLineEdit::exportToFile(const char* fileName, EOLFormat, IString* failure) const
{
    const QByteArray bytes = crLfTextBytes(editor()->toPlainText());
    // Returns before the file is touched, so an existing file keeps its contents and failure is
    // not set.
    if (bytes.isEmpty())
        return 0;
    QString why;
    if (!writeCrLfTextFile(QString::fromLocal8Bit(fileName), bytes, &why)) {
        if (failure)
            *failure = toIString(why);
        return 0;
    }
    return static_cast<unsigned long>(bytes.size());
}

IMultiLineEdit& IMultiLineEdit::importFromFile(const char* fileName, EOLFormat)
{
    const UndoStep step(*this);
    const std::optional<QByteArray> bytes = wholeFileBytes(QString::fromLocal8Bit(fileName));
    if (!bytes)
        throw IAccessError(IString("Cannot open ") + fileName);
    // The last byte is not inserted, so a single byte would leave nothing. Both throws come before
    // any text is inserted.
    if (bytes->size() < 2)
        throw IAccessError(IString("Nothing to read in ") + fileName);
    editor()->insertPlainText(textOfCrLfFile(*bytes));
    return *this;
}
