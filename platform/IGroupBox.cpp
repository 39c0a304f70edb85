/*
 * Creates a QGroupBox inside the parent's widget and sets its title, which passes through
 * mnemonicText first.
 */
#include "platform/IGroupBox.h"
#include "platform/GroupBoxFrame.h"
#include "platform/NewControl.h"
#include "platform/TextConversion.h"

#include <QGroupBox>

IGroupBox::IGroupBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle)
{
    auto* box = newControl<QGroupBox>(parent, rectangle);
    drawTitleOnFrame(*box);
    // The parent holds the widget; the owner is given separately and may be another window.
    initialize(box, id, owner);
}

IGroupBox& IGroupBox::setText(const IString& text)
{
    static_cast<QGroupBox*>(widget())->setTitle(mnemonicText(text.c_str()));
    return *this;
}
