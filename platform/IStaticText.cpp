#include "platform/IStaticText.h"
#include "platform/ControlLookup.h"
#include "platform/NewControl.h"
#include "platform/TextConversion.h"

#include <QLabel>

IStaticText::IStaticText(unsigned long id, IWindow* dialog)
{
    initialize(&requireControl<QLabel>(dialog, id), id, dialog, false);
}

IStaticText::IStaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle)
{
    auto* label = newControl<QLabel>(parent, rectangle);
    label->setTextFormat(Qt::PlainText);
    initialize(label, id, owner);
}

IStaticText& IStaticText::setAlignment(Alignment alignment)
{
    // Indexed by the value of the Alignment enumerator, so the order here must match the
    // enumeration: value 0 is top left, value 3 is centred both ways. A new enumerator needs its
    // entry at the same place.
    static constexpr Qt::Alignment qtAlignments[] = {Qt::AlignTop | Qt::AlignLeft, Qt::AlignTop | Qt::AlignHCenter,
                                                     Qt::AlignVCenter | Qt::AlignLeft, Qt::AlignCenter,
                                                     Qt::AlignVCenter | Qt::AlignRight};
    static_cast<QLabel*>(widget())->setAlignment(qtAlignments[alignment]);
    return *this;
}

IStaticText& IStaticText::setColor(ColorArea area, const IColor& color)
{
    QWidget* label = widget();
    QPalette palette = label->palette();
    palette.setColor(area == foreground ? QPalette::WindowText : QPalette::Window, color.asQColor());
    label->setPalette(palette);
    // A label does not normally fill its background, so a background colour would stay invisible
    // without this. A foreground colour needs no filling and leaves the setting as it is.
    if (area != foreground)
        label->setAutoFillBackground(true);
    return *this;
}

IStaticText& IStaticText::setText(const IString& text)
{
    static_cast<QLabel*>(widget())->setText(toQString(text));
    return *this;
}
