#pragma once

#include "platform/IEvent.h"

class ISubmenu;

// The event that tells a submenu is about to show.
class IMenuEvent : public IEvent {
public:
    IMenuEvent(IWindow* window, ISubmenu* submenu);

    ISubmenu* submenu() const { return submenu_; }

private:
    ISubmenu* submenu_;
};
