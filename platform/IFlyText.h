#pragma once

#include "platform/IString.h"
#include "platform/IWindow.h"

// The small window that shows a control's short text beside the mouse.
class IFlyText : public IWindow {
public:
    IFlyText(unsigned long id, IWindow* owner);

    IFlyText& setText(const IString& text);
    IString text() const;
};
