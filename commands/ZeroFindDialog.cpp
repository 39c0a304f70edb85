#include "commands/ZeroFindDialog.h"

#include "platform/DialogButtons.h"
#include "platform/IEntryField.h"
#include "resources/ResourceIds.h"

ZeroFindDialog::ZeroFindDialog(IString* x1, IString* x2, IString* tolerance, IWindow* owner)
    : IFrameWindow(IResourceId(DLG_ZERO_FIND), owner, dialogResource),
      fields(*this, {{EF_X1, x1}, {EF_X2, x2}, {EF_ZERO_TOLERANCE, tolerance}})
{
    handleEventsFor(this);
    fields.first().setFocus();
}

ZeroFindDialog::~ZeroFindDialog() = default;

IBase::Boolean ZeroFindDialog::command(ICommandEvent& event)
{
    return answerOkOrCancel(*this, event, [this] { fields.copyTexts(); });
}
