#include "commands/IntegrationDialog.h"

#include "platform/DialogButtons.h"
#include "platform/IEntryField.h"
#include "resources/ResourceIds.h"

IntegrationDialog::IntegrationDialog(IString* xStart, IString* xEnd, IString* tolerance, IWindow* owner)
    : IFrameWindow(IResourceId(DLG_INTEGRATION), owner, dialogResource),
      fields(*this, {{EF_X_START, xStart}, {EF_X_END, xEnd}, {EF_INTEGRATION_TOLERANCE, tolerance}})
{
    handleEventsFor(this);
    fields.first().setFocus();
}

IntegrationDialog::~IntegrationDialog() = default;

IBase::Boolean IntegrationDialog::command(ICommandEvent& event)
{
    return answerOkOrCancel(*this, event, [this] { fields.copyTexts(); });
}
