#pragma once

#include "platform/IString.h"
#include "platform/IWindow.h"

// The static text with this id in a loaded dialog. A missing id throws IResourceException.
class IStaticText : public IWindow {
public:
    IStaticText(unsigned long id, IWindow* dialog);

    IStaticText& setText(const IString& text);
    IString text() const;
};
