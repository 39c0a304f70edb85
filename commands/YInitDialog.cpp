#include "commands/YInitDialog.h"

#include "platform/DialogButtons.h"
#include "platform/IEntryField.h"
#include "resources/ResourceIds.h"

YInitDialog::YInitDialog(IString* prompt, IString* label, IString* value, IWindow* owner)
    : IFrameWindow(IResourceId(DLG_Y_INIT), owner, dialogResource), fields(*this, {{EF_Y_VALUE, value}})
{
    handleEventsFor(this);
    promptText = std::make_unique<IStaticText>(ST_Y_PROMPT, this);
    labelText = std::make_unique<IStaticText>(ST_Y_LABEL, this);
    promptText->setText(*prompt);
    labelText->setText(*label);
    fields.first().setFocus();
}

YInitDialog::~YInitDialog() = default;

IBase::Boolean YInitDialog::command(ICommandEvent& event)
{
    return answerOkOrCancel(*this, event, [this] { fields.copyTexts(); });
}
