/*
 * Translates style bits into editor settings, each bit tested on its own.
 */
#include "platform/EditStyle.h"
#include "platform/IMultiLineEdit.h"

#include <QPlainTextEdit>

void applyEditStyle(QPlainTextEdit& editor, unsigned style)
{
    using Style = IMultiLineEdit::Style;
    editor.setLineWrapMode((style & Style::wordWrap) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Always on or off, never as needed, so the room for text does not change with its length.
    editor.setVerticalScrollBarPolicy((style & Style::verticalScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    editor.setHorizontalScrollBarPolicy((style & Style::horizontalScroll) ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAlwaysOff);
    // A set border bit leaves the frame as it is; it does not restore one removed earlier.
    if (!(style & Style::border))
        editor.setFrameShape(QFrame::NoFrame);
    editor.setReadOnly((style & Style::readOnly) != 0);
    editor.setTabChangesFocus((style & Style::ignoreTab) != 0);
}
