#pragma once

#include "platform/IRectangle.h"
#include "platform/IString.h"
#include "platform/IWindow.h"

// A new push button on a parent window, no tab stop until enableTabStop,
// whose presses issue a command event with its id to its owner.
class IPushButton : public IWindow {
public:
    IPushButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle());

    // "~" marks the mnemonic.
    IPushButton& setText(const IString& text);
};
