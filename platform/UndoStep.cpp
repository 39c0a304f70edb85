#include "platform/UndoStep.h"
#include "platform/IMultiLineEdit.h"

#include <QAbstractUndoItem>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QPlainTextEdit& editorOf(const IMultiLineEdit& edit) { return *static_cast<QPlainTextEdit*>(edit.widget()); }

// Typing joins an insertion that ends a step; behind this item it starts a step of its own.
class StepEnd : public QAbstractUndoItem {
public:
    void undo() override {}
    void redo() override {}
};

}  // namespace

// Undo puts the cursor back where the edit window's cursor stood here.
UndoStep::UndoStep(IMultiLineEdit& edit)
    : document_(*editorOf(edit).document()), stepsBefore_(document_.availableUndoSteps())
{
    editorOf(edit).textCursor().beginEditBlock();
}

UndoStep::~UndoStep()
{
    // The document owns the item from here on.
    if (document_.availableUndoSteps() > stepsBefore_)
        document_.appendUndoItem(new StepEnd);
    QTextCursor(&document_).endEditBlock();
}
