/*
 * Lets the user edit four texts and a flag that belong to the caller: the constructor shows their
 * present values, and command hands answerOkOrCancel the function that writes the entered ones
 * back. The dialog keeps bare pointers to them, so they must outlive it.
 */
#include "commands/OdeDialog.h"

#include "commands/dialog_fields.h"
#include "platform/DialogButtons.h"
#include "resources/ResourceIds.h"

OdeDialog::OdeDialog(IString* xStart, IString* xEnd, IString* firstStep, IString* tolerance, int* minimize,
                     IWindow* owner)
    : IFrameWindow(IResourceId(DLG_ODE), owner, dialogResource),
      xStart(xStart),
      xEnd(xEnd),
      tolerance(tolerance),
      firstStep(firstStep),
      minimize(minimize)
{
    handleEventsFor(this);
    xStartField = std::make_unique<IEntryField>(EF_ODE_X_START, this);
    xEndField = std::make_unique<IEntryField>(EF_ODE_X_END, this);
    toleranceField = std::make_unique<IEntryField>(EF_ODE_TOLERANCE, this);
    stepField = std::make_unique<IEntryField>(EF_ODE_STEP, this);
    minimizeBox = std::make_unique<ICheckBox>(CHK_MINIMIZE, this);
    // Each field is paired with its own string, so this order need not follow the constructor's,
    // where firstStep comes before tolerance.
    showFieldTexts({{xStartField.get(), xStart},
                    {xEndField.get(), xEnd},
                    {toleranceField.get(), tolerance},
                    {stepField.get(), firstStep}});
    // Any nonzero flag checks the box: a 5 shows as checked and comes back as 1 after OK.
    minimizeBox->select(*minimize != 0);
    xStartField->setFocus();
}

OdeDialog::~OdeDialog() = default;

IBase::Boolean OdeDialog::command(ICommandEvent& event)
{
    return answerOkOrCancel(*this, event, [this] {
        copyFieldTexts({{xStartField.get(), xStart},
                        {xEndField.get(), xEnd},
                        {toleranceField.get(), tolerance},
                        {stepField.get(), firstStep}});
        *minimize = minimizeBox->isSelected() ? 1 : 0;
    });
}
