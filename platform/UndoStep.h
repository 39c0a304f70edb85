#pragma once
// Makes the changes to an edit window while it lives one undo step of their
// own. The text document would join an insertion with the typing right
// before or after it, so that Undo took both. Steps may nest.

class IMultiLineEdit;
class QTextDocument;

class UndoStep {
public:
    explicit UndoStep(IMultiLineEdit& edit);
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    QTextDocument& document_;
    int stepsBefore_;
};
