#pragma once

#include "platform/ICommandEvent.h"
#include "platform/IHandler.h"

// Passes command events to command() and system-command events to
// systemCommand(); both answer false unless overridden.
class ICommandHandler : public IHandler {
public:
    Boolean dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual Boolean command(ICommandEvent& event);
    virtual Boolean systemCommand(ICommandEvent& event);
};
