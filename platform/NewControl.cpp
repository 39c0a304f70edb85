/*
 * Turns a button's clicks into command events dispatched straight to a window.
 */
#include "platform/NewControl.h"
#include "platform/EventDispatch.h"

void sendPresses(QAbstractButton& button, unsigned long id, IWindow& target)
{
    // The target is captured by reference, so it must outlive the button's connection, which ends
    // with the button.
    QObject::connect(&button, &QAbstractButton::clicked, &button, [id, &target] {
        IEvent pressed(&target, IEvent::command, std::uint32_t(id));
        dispatchEvent(target, pressed);
    });
}
