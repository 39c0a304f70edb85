/*
 * Fills entry fields from the caller's strings and writes the entered texts back through the same
 * pointers, so the strings must outlive the object.
 */
#include "commands/DialogFields.h"

#include "platform/IEntryField.h"

DialogFields::DialogFields(IWindow& dialog, std::initializer_list<Field> fields)
{
    for (const Field& each : fields)
        entries.push_back({std::make_unique<IEntryField>(each.id, &dialog), each.text});
    for (const Entry& entry : entries)
        entry.field->setText(*entry.text);
    for (const Entry& entry : entries)
        entry.field->selectRange();
}

DialogFields::~DialogFields() = default;

// The list given to the constructor must not be empty.
IEntryField& DialogFields::first() const { return *entries.front().field; }

void DialogFields::copyTexts() const
{
    for (const Entry& entry : entries)
        *entry.text = entry.field->text();
}
