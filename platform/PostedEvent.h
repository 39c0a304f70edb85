#pragma once

#include "platform/IEvent.h"

#include <QEvent>

// An IEvent on its way through Qt's event queue.
class PostedEvent : public QEvent {
public:
    PostedEvent(IEvent::Type type, std::uint32_t parameter1, std::uint32_t parameter2);

    static QEvent::Type qtType();

    IEvent::Type eventType;
    std::uint32_t parameter1;
    std::uint32_t parameter2;
};
