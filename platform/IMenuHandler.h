#pragma once

#include "platform/IHandler.h"

class IMenuEvent;
class ISubmenu;

// Told each time a submenu of the frame's menu bar is about to show. The
// event goes to the frame's handlers, then to those of the frame's client.
class IMenuHandler : public IHandler {
public:
    Boolean dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual Boolean menuShowing(IMenuEvent& event, ISubmenu& submenuAboutToShow);
};
