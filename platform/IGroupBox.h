#pragma once

#include "platform/IRectangle.h"
#include "platform/IString.h"
#include "platform/IWindow.h"

// A group box: the one with this id in a loaded dialog (a missing id throws
// IResourceException), or a new one on a parent window.
class IGroupBox : public IWindow {
public:
    IGroupBox(unsigned long id, IWindow* dialog);
    IGroupBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle());

    IGroupBox& setText(const IString& text);
};
