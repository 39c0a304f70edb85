#pragma once
// A handler sees the events of the windows it is attached to before their
// default processing. A window asks its handlers most recently attached
// first; a handler that returns true ends the event there, false passes it to
// the next handler and finally to the window's default processing.

#include "platform/IBase.h"

#include <vector>

class IEvent;
class IWindow;

class IHandler : public IBase {
public:
    IHandler(const IHandler&) = delete;
    IHandler& operator=(const IHandler&) = delete;
    virtual ~IHandler();

    virtual IHandler& handleEventsFor(IWindow* window);
    virtual IHandler& stopHandlingEventsFor(IWindow* window);

    virtual Boolean dispatchHandlerEvent(IEvent& event) = 0;

protected:
    IHandler() = default;

private:
    friend class IWindow;
    std::vector<IWindow*> windows_;
};
