#pragma once
// A modal message box with a title, one line of text and a single OK button,
// or OK and Cancel. Owned by a window, or by the desktop (no window).

#include "platform/IString.h"

class IException;
class IWindow;

class IMessageBox {
public:
    enum Buttons { okButton, okCancelButton };
    enum Response { ok, cancel };

    explicit IMessageBox(IWindow* owner);

    IMessageBox& setTitle(const IString& title);
    // Returns when the user has closed the box.
    void show(const IString& text);
    // Returns the button the user pressed. With OK and Cancel, Cancel is the
    // default button, and Escape or closing the box answers Cancel too.
    Response show(const IString& text, Buttons buttons);
    // Shows text 0 of the exception; without a title of its own, under the owner's title.
    void show(const IException& exception);

private:
    IWindow* owner_;
    IString title_;
    bool hasTitle_ = false;
};
