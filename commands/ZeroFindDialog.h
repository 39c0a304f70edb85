#pragma once
// Asks for the two start values and the tolerance of Find Zero.

#include "commands/DialogFields.h"
#include "platform/ICommandHandler.h"
#include "platform/IFrameWindow.h"
#include "platform/IString.h"

class ZeroFindDialog : public IFrameWindow, public ICommandHandler {
public:
    // The strings stay the caller's; after OK they hold the entered texts.
    ZeroFindDialog(IString* x1, IString* x2, IString* tolerance, IWindow* owner);
    ~ZeroFindDialog() override;

protected:
    Boolean command(ICommandEvent& event) override;

private:
    DialogFields fields;
};
