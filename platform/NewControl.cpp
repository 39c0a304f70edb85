#include "platform/NewControl.h"
#include "platform/EventDispatch.h"

void sendPressesToOwner(QAbstractButton& button, IWindow& control)
{
    QObject::connect(&button, &QAbstractButton::clicked, &button, [&control] {
        IWindow* target = control.owner() ? control.owner() : &control;
        IEvent pressed(target, IEvent::command, std::uint32_t(control.id()));
        dispatchEvent(*target, pressed);
    });
}
