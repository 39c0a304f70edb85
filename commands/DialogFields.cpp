#include "commands/DialogFields.h"

#include "platform/ICommandEvent.h"
#include "platform/IEntryField.h"
#include "platform/IFrameWindow.h"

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

IEntryField& DialogFields::first() const { return *entries.front().field; }

void DialogFields::copyTexts() const
{
    for (const Entry& entry : entries)
        *entry.text = entry.field->text();
}

IBase::Boolean answerOkOrCancel(IFrameWindow& dialog, const ICommandEvent& event,
                                const std::function<void()>& writeBack)
{
    switch (event.commandId()) {
    case PB_OK:
        writeBack();
        dialog.dismiss(PB_OK);
        return true;
    case PB_CANCEL:
        dialog.dismiss(PB_CANCEL);
        return true;
    default:
        return false;
    }
}
