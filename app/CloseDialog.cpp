#include "app/CloseDialog.h"
#include "resources/ResourceIds.h"

namespace {

constexpr unsigned long okId = 1;
constexpr unsigned long cancelId = 2;

}  // namespace

CloseDialog::CloseDialog(IWindow* owner) : IFrameWindow(DLG_CLOSE, owner, IFrameWindow::tryDialogResource)
{
    handleEventsFor(this);
}

CloseDialog::~CloseDialog() = default;

IBase::Boolean CloseDialog::command(ICommandEvent& event)
{
    const unsigned long id = event.commandId();
    if (id != okId && id != cancelId)
        return false;
    dismiss(id);
    return true;
}
