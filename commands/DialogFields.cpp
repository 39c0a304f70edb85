#include "commands/DialogFields.h"

#include "platform/ICommandEvent.h"
#include "platform/IEntryField.h"
#include "platform/IFrameWindow.h"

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
