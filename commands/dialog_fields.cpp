/*
 * Moves texts between entry fields and the caller's strings in list order, following both pointers
 * of every pair, so neither may be null.
 */
#include "commands/dialog_fields.h"

#include "platform/IEntryField.h"

void showFieldTexts(std::initializer_list<FieldText> fields)
{
    for (const FieldText& each : fields)
        each.field->setText(*each.text);
    for (const FieldText& each : fields)
        each.field->selectRange();
}

void copyFieldTexts(std::initializer_list<FieldText> fields)
{
    for (const FieldText& each : fields)
        *each.text = each.field->text();
}
