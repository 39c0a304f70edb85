#include "platform/IHelpHandler.h"
#include "platform/IEvent.h"
#include "platform/IHelpWindow.h"
#include "resources/ResourceIds.h"

IBase::Boolean IHelpHandler::dispatchHandlerEvent(IEvent& event)
{
    if (event.type() != IEvent::systemCommand || (event.parameter1() & 0xFFFFu) != SC_HELPKEYS)
        return false;
    IHelpWindow* helpWindow = IHelpWindow::helpWindow(event.window());
    if (!helpWindow || !keysHelpPanel(event))
        return false;
    helpWindow->show(IResourceId(event.result()));
    return true;
}

IBase::Boolean IHelpHandler::keysHelpPanel(IEvent&) { return false; }
