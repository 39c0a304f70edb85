/*
 * Turns a dialog's command event into its ending. OK writes back before it dismisses, so an
 * exception from writeBack skips the dismissal; other commands return false.
 */
#include "platform/DialogButtons.h"
#include "platform/ICommandEvent.h"
#include "platform/IFrameWindow.h"

IBase::Boolean answerOkOrCancel(IFrameWindow& dialog, const ICommandEvent& event,
                                const std::function<void()>& writeBack)
{
    switch (event.commandId()) {
    case PB_OK:
        writeBack();
        dialog.dismiss(PB_OK);
        return true;
    case PB_CANCEL:
        dialog.dismiss(PB_CANCEL);
        return true;
    default:
        return false;
    }
}
