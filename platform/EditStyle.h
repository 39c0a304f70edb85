#pragma once
// Sets a plain-text editor up as an IMultiLineEdit of that style is, for the
// edit window and for a bare editor measured or compared beside it.

class QPlainTextEdit;

// style combines the values of IMultiLineEdit::Style.
void applyEditStyle(QPlainTextEdit& editor, unsigned style);
