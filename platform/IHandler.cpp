/*
 * Keeps the handler's half of a two-way link: windows_ lists the windows, and attach and detach
 * keep each window's half in step.
 */
#include "platform/IHandler.h"
#include "platform/IWindow.h"

#include <algorithm>

IHandler::~IHandler()
{
    for (IWindow* window : windows_)
        window->detach(this);
}

IHandler& IHandler::handleEventsFor(IWindow* window)
{
    // Null and already listed windows are skipped, so repeated calls attach once.
    if (window && std::find(windows_.begin(), windows_.end(), window) == windows_.end()) {
        windows_.push_back(window);
        window->attach(this);
    }
    return *this;
}

IHandler& IHandler::stopHandlingEventsFor(IWindow* window)
{
    auto it = std::find(windows_.begin(), windows_.end(), window);
    if (it != windows_.end()) {
        windows_.erase(it);
        window->detach(this);
    }
    return *this;
}
