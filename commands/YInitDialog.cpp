/*
 * Shows a prompt and a label around one entry field and returns the entered text through value.
 * The constructor dereferences all three pointers, so none may be null, and value must stay alive
 * until the dialog has been answered.
 */
#include "commands/YInitDialog.h"

#include "commands/dialog_fields.h"
#include "platform/DialogButtons.h"
#include "resources/ResourceIds.h"

YInitDialog::YInitDialog(IString* prompt, IString* label, IString* value, IWindow* owner)
    : IFrameWindow(IResourceId(DLG_Y_INIT), owner, dialogResource), prompt(prompt), value(value), label(label)
{
    handleEventsFor(this);
    valueField = std::make_unique<IEntryField>(EF_Y_VALUE, this);
    promptText = std::make_unique<IStaticText>(ST_Y_PROMPT, this);
    labelText = std::make_unique<IStaticText>(ST_Y_LABEL, this);
    promptText->setText(*this->prompt);
    showFieldTexts({{valueField.get(), this->value}});
    labelText->setText(*this->label);
    valueField->setFocus();
}

YInitDialog::~YInitDialog() = default;

IBase::Boolean YInitDialog::command(ICommandEvent& event)
{
    // The text goes back unparsed; askInitialValues turns it into a number.
    return answerOkOrCancel(*this, event, [this] { copyFieldTexts({{valueField.get(), value}}); });
}
