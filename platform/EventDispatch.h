#pragma once
// The layer's one way from a Qt callback into the handlers. Exceptions stop
// here: they are kept for the message loop, which ends and rethrows them.

class IEvent;
class IWindow;

void dispatchEvent(IWindow& window, IEvent& event);
