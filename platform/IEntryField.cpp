#include "platform/IEntryField.h"
#include "platform/ControlLookup.h"
#include "platform/TextConversion.h"

#include <QLineEdit>
#include <algorithm>

IEntryField::IEntryField(unsigned long id, IWindow* dialog)
{
    initialize(&requireControl<QLineEdit>(dialog, id), id, dialog, dialog, false);
}

IEntryField& IEntryField::setText(const IString& text)
{
    static_cast<QLineEdit*>(widget())->setText(toQString(text));
    return *this;
}

IString IEntryField::text() const { return toIString(static_cast<QLineEdit*>(widget())->text()); }

IEntryField& IEntryField::selectRange(const IRange& range)
{
    auto* field = static_cast<QLineEdit*>(widget());
    const long length = field->text().size();
    const long first = std::clamp(range.lowerBound(), 0L, length);
    const long behindLast = range.upperBound() >= length ? length : std::max(first, range.upperBound() + 1);
    field->setSelection(int(first), int(behindLast - first));
    return *this;
}
