#pragma once
// Asks for the limits and the tolerance of Integration.

#include "commands/DialogFields.h"
#include "platform/ICommandHandler.h"
#include "platform/IFrameWindow.h"
#include "platform/IString.h"

class IntegrationDialog : public IFrameWindow, public ICommandHandler {
public:
    // The strings stay the caller's; after OK they hold the entered texts.
    IntegrationDialog(IString* xStart, IString* xEnd, IString* tolerance, IWindow* owner);
    ~IntegrationDialog() override;

protected:
    Boolean command(ICommandEvent& event) override;

private:
    DialogFields fields;
};
