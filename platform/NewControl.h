#pragma once

#include "platform/IRectangle.h"
#include "platform/IWindow.h"

#include <QAbstractButton>

// A new control widget on the parent's widget, at the rectangle.
template <typename Widget>
Widget* newControl(IWindow* parent, const IRectangle& rectangle)
{
    auto* control = new Widget(parent ? parent->widget() : nullptr);
    control->setGeometry(rectangle.left(), rectangle.top(), rectangle.width(), rectangle.height());
    return control;
}

// Presses of the button send a command event with the id to the target.
void sendPresses(QAbstractButton& button, unsigned long id, IWindow& target);
// To the control's owner, or to the control itself when it has none.
inline void sendPressesToOwner(QAbstractButton& button, IWindow& control)
{
    sendPresses(button, control.id(), control.owner() ? *control.owner() : control);
}
