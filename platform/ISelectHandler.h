#pragma once

#include "platform/IControlEvent.h"
#include "platform/IHandler.h"

// Told when the user selects an entry of a list it is attached to.
class ISelectHandler : public IHandler {
public:
    Boolean dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual Boolean selected(IControlEvent& event);
};
