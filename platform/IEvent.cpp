/*
 * Stores the event's window, kind and parameters; the result starts at 0.
 */
#include "platform/IEvent.h"

IEvent::IEvent(IWindow* window, Type type, std::uint32_t parameter1, std::uint32_t parameter2)
    : window_(window), type_(type), parameter1_(parameter1), parameter2_(parameter2)
{
}
