/*
 * Closes the box on its push button. The object is its own command handler, so the constructor
 * attaches it to itself.
 */
#include "app/AboutDialog.h"
#include "resources/ResourceIds.h"

AboutDialog::AboutDialog(IWindow* owner) : IFrameWindow(DLG_ABOUT, owner, IFrameWindow::tryDialogResource)
{
    handleEventsFor(this);
}

AboutDialog::~AboutDialog() = default;

IBase::Boolean AboutDialog::command(ICommandEvent& event)
{
    if (event.commandId() != PB_OK)
        return false;
    dismiss(PB_OK);
    return true;
}
