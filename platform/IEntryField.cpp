/*
 * Wraps a QLineEdit that a loaded dialog already holds: the constructor finds it by id, and the
 * other methods cast widget() back to that type.
 */
#include "platform/IEntryField.h"
#include "platform/ControlLookup.h"
#include "platform/TextConversion.h"

#include <QLineEdit>

IEntryField::IEntryField(unsigned long id, IWindow* dialog)
{
    initialize(&requireControl<QLineEdit>(dialog, id), id, dialog, false);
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
    // The span's end is exclusive: selecting all of "abc" gives 0 to 3, so setSelection gets start
    // 0 and length 3.
    const TextSpan span = spanWithin(range, field->text().size());
    field->setSelection(int(span.first), int(span.behindLast - span.first));
    return *this;
}
