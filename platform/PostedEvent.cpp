/*
 * Carries an event type and two parameters under a Qt event type of its own.
 */
#include "platform/PostedEvent.h"

PostedEvent::PostedEvent(IEvent::Type type, std::uint32_t first, std::uint32_t second)
    : QEvent(qtType()), eventType(type), parameter1(first), parameter2(second)
{
}

QEvent::Type PostedEvent::qtType()
{
    // Registered once, on the first call, so that every later event has the same type to compare
    // with.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}
