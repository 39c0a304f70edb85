#pragma once
// Asks for the two start values and the tolerance of Find Zero.

#include "platform/ICommandHandler.h"
#include "platform/IEntryField.h"
#include "platform/IFrameWindow.h"
#include "platform/IString.h"

#include <memory>

class ZeroFindDialog : public IFrameWindow, public ICommandHandler {
public:
    // The strings stay the caller's; after OK they hold the entered texts.
    ZeroFindDialog(IString* x1, IString* x2, IString* tolerance, IWindow* owner);
    ~ZeroFindDialog() override;

protected:
    Boolean command(ICommandEvent& event) override;

private:
    std::unique_ptr<IEntryField> x1Field;
    IString* x1;
    std::unique_ptr<IEntryField> x2Field;
    IString* x2;
    std::unique_ptr<IEntryField> toleranceField;
    IString* tolerance;
};
