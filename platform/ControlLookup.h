#pragma once

#include "platform/IResourceException.h"
#include "platform/IWindow.h"
#include "platform/WindowId.h"

// The control of this kind with this id inside a loaded dialog; throws
// IResourceException when there is none.
template <typename Control>
Control& requireControl(IWindow* dialog, unsigned long id)
{
    QWidget* found = dialog && dialog->widget() ? findWindowById(*dialog->widget(), id) : nullptr;
    auto* control = qobject_cast<Control*>(found);
    if (!control)
        throw IResourceException(IString("Control ") + IString(id) + " not found in window "
                                 + IString(dialog ? dialog->id() : 0ul));
    return *control;
}
