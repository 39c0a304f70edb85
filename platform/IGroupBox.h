#pragma once

#include "platform/IString.h"
#include "platform/IWindow.h"

// The group box with this id in a loaded dialog. A missing id throws IResourceException.
class IGroupBox : public IWindow {
public:
    IGroupBox(unsigned long id, IWindow* dialog);

    IGroupBox& setText(const IString& text);
};
