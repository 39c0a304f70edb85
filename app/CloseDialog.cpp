#include "app/CloseDialog.h"
#include "platform/DialogButtons.h"
#include "resources/ResourceIds.h"

CloseDialog::CloseDialog(IWindow* owner) : IFrameWindow(DLG_CLOSE, owner, IFrameWindow::tryDialogResource)
{
    handleEventsFor(this);
}

CloseDialog::~CloseDialog() = default;

// Nothing to write back: the caller reads only how the dialog ended.
IBase::Boolean CloseDialog::command(ICommandEvent& event)
{
    return answerOkOrCancel(*this, event, [] {});
}
