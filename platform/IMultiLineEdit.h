#pragma once
// The multi-line edit on a plain-text editor. Lines count from 0; an offset
// counts characters from the start of the text, from 0, a line end counting
// as one; selections are inclusive ranges of offsets. The number of lines
// does not count an empty last line, so it is 0 exactly when the text is empty.

#include "platform/IColor.h"
#include "platform/IRange.h"
#include "platform/IRectangle.h"
#include "platform/IString.h"
#include "platform/IWindow.h"

class IFont;
class QPlainTextEdit;

class IMultiLineEdit : public IWindow {
public:
    enum Style : unsigned {
        noStyle = 0,
        verticalScroll = 1,
        horizontalScroll = 2,
        wordWrap = 4,
        border = 8,
        readOnly = 16,
        ignoreTab = 32,
    };
    static Style defaultStyle() { return Style(border | wordWrap | verticalScroll); }

    enum ColorArea { foreground = 0, background = 1 };
    enum EOLFormat { cfText = 0 };  // line ends as carriage return and line feed

    IMultiLineEdit(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle(),
                   unsigned style = defaultStyle());

    IString text() const;
    IMultiLineEdit& setText(const IString& text);
    // The characters of the line without its line end; empty past the last line.
    IString text(unsigned long lineNumber) const;

    unsigned long numberOfLines() const;
    unsigned long textLength() const;

    unsigned long cursorLinePosition() const;
    IMultiLineEdit& setCursorLinePosition(unsigned long lineNumber);  // start of the line, nothing selected
    long cursorPosition() const;
    IMultiLineEdit& setCursorPosition(long offset);  // nothing selected

    // Inserts text and a line end at the start of an existing line; each line
    // feed in the text ends a line there.
    IMultiLineEdit& addLine(const IString& text, unsigned long lineNumber);
    // Ends the last line if it has no line end yet, then appends the text.
    IMultiLineEdit& addLineAsLast(const IString& text);
    // Removes the line and its line end; the lines below move up.
    IMultiLineEdit& removeLine(unsigned long lineNumber);
    // Inserts at the cursor (replacing a selection); the cursor ends behind it.
    IMultiLineEdit& insert(const IString& text);
    IMultiLineEdit& removeAll();

    // Anchor at the lower bound, cursor after the upper bound; bounds below 0
    // count as 0, bounds past the end as the end; an upper bound below the lower
    // one selects nothing and leaves the cursor at the lower bound. The
    // selection is scrolled into view.
    IMultiLineEdit& selectRange(const IRange& range);
    Boolean hasSelectedText() const;

    IMultiLineEdit& cut();
    IMultiLineEdit& copy();
    IMultiLineEdit& paste();
    Boolean clipboardHasTextFormat() const;
    IMultiLineEdit& undo();
    Boolean isUndoable() const;

    IMultiLineEdit& setColor(ColorArea area, const IColor& color);
    IColor color(ColorArea area) const;
    IMultiLineEdit& setFont(const IFont& font);

    // Writes the text with CR LF line ends and the end mark 0x1A (see
    // CrLfTextFile.h); returns the number of text bytes written, 0 for an
    // empty text or a failure. Where failure is given, it receives why the
    // file cannot be written.
    unsigned long exportToFile(const char* fileName, EOLFormat format = cfText, IString* failure = nullptr) const;
    // Inserts every byte of the file but the last at the cursor, CR LF as line
    // ends. Throws IAccessError when the file cannot be read or has fewer than two bytes.
    IMultiLineEdit& importFromFile(const char* fileName, EOLFormat format = cfText);

private:
    QPlainTextEdit* editor() const;
};
