/*
 * Runs the window's dispatch and hands anything it throws to the current IThread.
 */
#include "platform/EventDispatch.h"
#include "platform/IThread.h"
#include "platform/IWindow.h"

void dispatchEvent(IWindow& window, IEvent& event)
{
    try {
        window.dispatch(event);
    } catch (...) {
        IThread::current().deferException(std::current_exception());
    }
}
