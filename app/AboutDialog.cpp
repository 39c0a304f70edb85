#include "app/AboutDialog.h"
#include "resources/ResourceIds.h"

namespace {

constexpr unsigned long closeButtonId = 1;

}  // namespace

AboutDialog::AboutDialog(IWindow* owner) : IFrameWindow(DLG_ABOUT, owner, IFrameWindow::tryDialogResource)
{
    handleEventsFor(this);
}

AboutDialog::~AboutDialog() = default;

IBase::Boolean AboutDialog::command(ICommandEvent& event)
{
    if (event.commandId() != closeButtonId)
        return false;
    dismiss(closeButtonId);
    return true;
}
