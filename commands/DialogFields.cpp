#include "commands/DialogFields.h"

#include "platform/ICommandEvent.h"
#include "platform/IEntryField.h"
#include "platform/IFrameWindow.h"

namespace {

constexpr unsigned long okId = 1;
constexpr unsigned long cancelId = 2;

}  // namespace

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
    case okId:
        writeBack();
        dialog.dismiss(okId);
        return true;
    case cancelId:
        dialog.dismiss(cancelId);
        return true;
    default:
        return false;
    }
}
