/*
 * Lets selection events through to an overridable method, wrapped as control events, and reports
 * whether that method handled them.
 */
#include "platform/ISelectHandler.h"

IBase::Boolean ISelectHandler::dispatchHandlerEvent(IEvent& event)
{
    if (event.type() != IEvent::selection)
        return false;
    IControlEvent controlEvent(event);
    const Boolean handled = selected(controlEvent);
    // The method works on controlEvent, so a result set there must be carried back to the event
    // the caller holds.
    event.setResult(controlEvent.result());
    return handled;
}

IBase::Boolean ISelectHandler::selected(IControlEvent&) { return false; }
