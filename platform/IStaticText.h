#pragma once

#include "platform/IColor.h"
#include "platform/IRectangle.h"
#include "platform/IString.h"
#include "platform/IWindow.h"

// A static text: the one with this id in a loaded dialog (a missing id throws
// IResourceException), or a new one on a parent window.
class IStaticText : public IWindow {
public:
    enum Alignment { topLeft, topCenter, centerLeft, centerCenter, centerRight };
    enum ColorArea { foreground, background, fill };

    IStaticText(unsigned long id, IWindow* dialog);
    IStaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle());

    IStaticText& setAlignment(Alignment alignment);
    // Background and fill are the one colour behind the text.
    IStaticText& setColor(ColorArea area, const IColor& color);

    IStaticText& setText(const IString& text);
};
