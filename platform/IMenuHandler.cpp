/*
 * Picks the events about a submenu out of those a handler receives and passes them to an
 * overridable method, which by default leaves them unhandled.
 */
#include "platform/IMenuHandler.h"
#include "platform/IMenuEvent.h"

IBase::Boolean IMenuHandler::dispatchHandlerEvent(IEvent& event)
{
    auto* menuEvent = dynamic_cast<IMenuEvent*>(&event);
    if (!menuEvent || !menuEvent->submenu())
        return false;
    return menuShowing(*menuEvent, *menuEvent->submenu());
}

IBase::Boolean IMenuHandler::menuShowing(IMenuEvent&, ISubmenu&) { return false; }
