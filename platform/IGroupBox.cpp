#include "platform/IGroupBox.h"
#include "platform/ControlLookup.h"
#include "platform/TextConversion.h"

#include <QGroupBox>

IGroupBox::IGroupBox(unsigned long id, IWindow* dialog)
{
    initialize(&requireControl<QGroupBox>(dialog, id), id, dialog, dialog, false);
}

IGroupBox& IGroupBox::setText(const IString& text)
{
    static_cast<QGroupBox*>(widget())->setTitle(mnemonicText(text.c_str()));
    return *this;
}
