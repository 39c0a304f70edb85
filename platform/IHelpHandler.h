#pragma once

#include "platform/IHandler.h"

// Attached to a frame with a help window, it answers the help facility's
// questions about that frame.
class IHelpHandler : public IHandler {
public:
    Boolean dispatchHandlerEvent(IEvent& event) override;

protected:
    // Asked for the keys-help panel: set it as the event's result and return
    // true. By default there is none.
    virtual Boolean keysHelpPanel(IEvent& event);
};
