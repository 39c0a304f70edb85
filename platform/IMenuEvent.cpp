/*
 * Builds the event as menuShowing and keeps the submenu pointer.
 */
#include "platform/IMenuEvent.h"

IMenuEvent::IMenuEvent(IWindow* window, ISubmenu* submenu) : IEvent(window, menuShowing), submenu_(submenu) {}
