/*
 * Shows the caller's three strings in entry fields and copies the entered texts back through the
 * stored pointers on OK. The strings must therefore stay alive while the dialog can still receive
 * commands.
 */
#include "commands/IntegrationDialog.h"

#include "commands/dialog_fields.h"
#include "platform/DialogButtons.h"
#include "resources/ResourceIds.h"

IntegrationDialog::IntegrationDialog(IString* xStart, IString* xEnd, IString* tolerance, IWindow* owner)
    : IFrameWindow(IResourceId(DLG_INTEGRATION), owner, dialogResource),
      xStart(xStart),
      xEnd(xEnd),
      tolerance(tolerance)
{
    handleEventsFor(this);
    xStartField = std::make_unique<IEntryField>(EF_X_START, this);
    xEndField = std::make_unique<IEntryField>(EF_X_END, this);
    toleranceField = std::make_unique<IEntryField>(EF_INTEGRATION_TOLERANCE, this);
    // The pairs of field and string are listed again in command; a change to one list needs the
    // same in the other.
    showFieldTexts({{xStartField.get(), xStart}, {xEndField.get(), xEnd}, {toleranceField.get(), tolerance}});
    xStartField->setFocus();
}

IntegrationDialog::~IntegrationDialog() = default;

IBase::Boolean IntegrationDialog::command(ICommandEvent& event)
{
    return answerOkOrCancel(*this, event, [this] {
        copyFieldTexts({{xStartField.get(), xStart}, {xEndField.get(), xEnd}, {toleranceField.get(), tolerance}});
    });
}
