#pragma once
// Asks for the limits and the tolerance of Integration.

#include "platform/ICommandHandler.h"
#include "platform/IEntryField.h"
#include "platform/IFrameWindow.h"
#include "platform/IString.h"

#include <memory>

class IntegrationDialog : public IFrameWindow, public ICommandHandler {
public:
    // The strings stay the caller's; after OK they hold the entered texts.
    IntegrationDialog(IString* xStart, IString* xEnd, IString* tolerance, IWindow* owner);
    ~IntegrationDialog() override;

protected:
    Boolean command(ICommandEvent& event) override;

private:
    std::unique_ptr<IEntryField> xStartField;
    IString* xStart;
    std::unique_ptr<IEntryField> xEndField;
    IString* xEnd;
    std::unique_ptr<IEntryField> toleranceField;
    IString* tolerance;
};
