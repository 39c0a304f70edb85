/*
 * Offers three texts for editing and copies them back to the caller's strings on OK. The strings
 * must outlive the dialog, because command writes through the pointers kept by the constructor.
 */
#include "commands/ZeroFindDialog.h"

#include "commands/dialog_fields.h"
#include "platform/DialogButtons.h"
#include "resources/ResourceIds.h"

ZeroFindDialog::ZeroFindDialog(IString* x1, IString* x2, IString* tolerance, IWindow* owner)
    : IFrameWindow(IResourceId(DLG_ZERO_FIND), owner, dialogResource), x1(x1), x2(x2), tolerance(tolerance)
{
    handleEventsFor(this);
    x1Field = std::make_unique<IEntryField>(EF_X1, this);
    x2Field = std::make_unique<IEntryField>(EF_X2, this);
    toleranceField = std::make_unique<IEntryField>(EF_ZERO_TOLERANCE, this);
    showFieldTexts({{x1Field.get(), x1}, {x2Field.get(), x2}, {toleranceField.get(), tolerance}});
    x1Field->setFocus();
}

ZeroFindDialog::~ZeroFindDialog() = default;

IBase::Boolean ZeroFindDialog::command(ICommandEvent& event)
{
    return answerOkOrCancel(*this, event, [this] {
        // Nothing is checked or converted here; findZeroCommand calls asDouble on each string
        // afterwards.
        copyFieldTexts({{x1Field.get(), x1}, {x2Field.get(), x2}, {toleranceField.get(), tolerance}});
    });
}
