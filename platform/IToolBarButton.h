#pragma once
// A tool-bar button showing the bitmap resource with its id (none when the
// resource is missing). A click sends a command event with the id to its owner.

#include "platform/IRectangle.h"
#include "platform/IWindow.h"

class IToolBarButton : public IWindow {
public:
    struct Style {};
    static Style defaultStyle() { return {}; }

    IToolBarButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle(),
                   const Style& style = defaultStyle());
};
