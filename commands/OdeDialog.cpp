#include "commands/OdeDialog.h"

#include "platform/DialogButtons.h"
#include "platform/IEntryField.h"
#include "resources/ResourceIds.h"

OdeDialog::OdeDialog(IString* xStart, IString* xEnd, IString* firstStep, IString* tolerance, int* minimize,
                     IWindow* owner)
    : IFrameWindow(IResourceId(DLG_ODE), owner, dialogResource),
      fields(*this,
             {{EF_ODE_X_START, xStart}, {EF_ODE_X_END, xEnd}, {EF_ODE_TOLERANCE, tolerance}, {EF_ODE_STEP, firstStep}}),
      minimize(minimize)
{
    handleEventsFor(this);
    minimizeBox = std::make_unique<ICheckBox>(CHK_MINIMIZE, this);
    minimizeBox->select(*minimize != 0);
    fields.first().setFocus();
}

OdeDialog::~OdeDialog() = default;

IBase::Boolean OdeDialog::command(ICommandEvent& event)
{
    return answerOkOrCancel(*this, event, [this] {
        fields.copyTexts();
        *minimize = minimizeBox->isSelected() ? 1 : 0;
    });
}
