#pragma once

#include "platform/IWindow.h"

// The push button with this id in a loaded dialog. Pressing it issues a
// command event with its id to the dialog. A missing id throws IResourceException.
class IPushButton : public IWindow {
public:
    IPushButton(unsigned long id, IWindow* dialog);
};
