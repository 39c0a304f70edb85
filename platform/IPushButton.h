#pragma once

#include "platform/IRectangle.h"
#include "platform/IString.h"
#include "platform/IWindow.h"

// A push button: the one with this id in a loaded dialog, whose presses issue
// a command event with its id to the dialog (a missing id throws
// IResourceException); or a new one on a parent window, no tab stop until
// enableTabStop, whose presses issue the command event to its owner.
class IPushButton : public IWindow {
public:
    IPushButton(unsigned long id, IWindow* dialog);
    IPushButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle());

    // "~" marks the mnemonic.
    IPushButton& setText(const IString& text);
};
