#include "platform/IStaticText.h"
#include "platform/ControlLookup.h"
#include "platform/TextConversion.h"

#include <QLabel>

IStaticText::IStaticText(unsigned long id, IWindow* dialog)
{
    initialize(&requireControl<QLabel>(dialog, id), id, dialog, dialog, false);
}

IStaticText& IStaticText::setText(const IString& text)
{
    static_cast<QLabel*>(widget())->setText(toQString(text));
    return *this;
}

IString IStaticText::text() const { return toIString(static_cast<QLabel*>(widget())->text()); }
