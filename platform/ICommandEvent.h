#pragma once

#include "platform/IEvent.h"

// A command or system-command event. The id is the low 16 bits of the first
// parameter, taken unsigned.
class ICommandEvent : public IEvent {
public:
    explicit ICommandEvent(const IEvent& event) : IEvent(event) {}

    unsigned long commandId() const { return parameter1() & 0xFFFFu; }
};
