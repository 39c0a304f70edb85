/*
 * Wraps a QPushButton whose presses are sent to the owner window.
 */
#include "platform/IPushButton.h"
#include "platform/NewControl.h"
#include "platform/TextConversion.h"

#include <QPushButton>

IPushButton::IPushButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle)
{
    auto* button = newControl<QPushButton>(parent, rectangle);
    // A click gives the button the keyboard focus, but the Tab key passes over it.
    button->setFocusPolicy(Qt::ClickFocus);
    initialize(button, id, owner);
    sendPressesToOwner(*button, *this);
}

IPushButton& IPushButton::setText(const IString& text)
{
    static_cast<QPushButton*>(widget())->setText(mnemonicText(text.c_str()));
    return *this;
}
