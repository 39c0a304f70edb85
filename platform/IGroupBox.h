#pragma once

#include "platform/IRectangle.h"
#include "platform/IString.h"
#include "platform/IWindow.h"

// A new group box on a parent window.
class IGroupBox : public IWindow {
public:
    IGroupBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle());

    IGroupBox& setText(const IString& text);
};
