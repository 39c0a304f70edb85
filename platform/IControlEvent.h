#pragma once

#include "platform/IEvent.h"

// An event of a control: the control's id is the low 16 bits of the first parameter.
class IControlEvent : public IEvent {
public:
    explicit IControlEvent(const IEvent& event) : IEvent(event) {}

    unsigned long controlId() const { return parameter1() & 0xFFFFu; }
};
