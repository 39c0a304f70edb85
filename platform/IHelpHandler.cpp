/*
 * Answers SC_HELPKEYS by asking keysHelpPanel for a panel and showing it in the frame's help
 * window.
 */
#include "platform/IHelpHandler.h"
#include "platform/ICommandEvent.h"
#include "platform/IHelpWindow.h"
#include "resources/SystemIds.h"

IBase::Boolean IHelpHandler::dispatchHandlerEvent(IEvent& event)
{
    if (event.type() != IEvent::systemCommand || ICommandEvent(event).commandId() != SC_HELPKEYS)
        return false;
    IHelpWindow* helpWindow = IHelpWindow::helpWindow(event.window());
    // Returning false leaves the request to handlers attached earlier.
    if (!helpWindow || !keysHelpPanel(event))
        return false;
    helpWindow->show(IResourceId(event.result()));
    return true;
}

IBase::Boolean IHelpHandler::keysHelpPanel(IEvent&) { return false; }
