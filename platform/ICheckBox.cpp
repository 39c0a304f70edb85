/*
 * Wraps a check box the dialog already holds; the constructor's typed lookup is what makes the
 * later static casts of widget() valid.
 */
#include "platform/ICheckBox.h"
#include "platform/ControlLookup.h"

#include <QCheckBox>

ICheckBox::ICheckBox(unsigned long id, IWindow* dialog)
{
    initialize(&requireControl<QCheckBox>(dialog, id), id, dialog, false);
}

ICheckBox& ICheckBox::select(Boolean checked)
{
    static_cast<QCheckBox*>(widget())->setChecked(checked);
    return *this;
}

IBase::Boolean ICheckBox::isSelected() const { return static_cast<QCheckBox*>(widget())->isChecked(); }
