#pragma once
// A place at the end of a line of a multi-line edit that moves with the text:
// lines inserted or deleted above it, and text typed behind it, leave it on
// its line. When its line is deleted it stays where the text closed up.
// Main thread only, like the edit itself.

#include <memory>

class IMultiLineEdit;
class QTextCursor;

class ILineAnchor {
public:
    ILineAnchor(const IMultiLineEdit& edit, unsigned long lineNumber);
    ~ILineAnchor();

    // The line that holds the place now.
    unsigned long lineNumber() const;

private:
    std::unique_ptr<QTextCursor> place_;
};
