#pragma once
// Asks for the x range, the first step, the tolerance and the option
// "Minimize while calculating" of Solve ODE.

#include "platform/ICheckBox.h"
#include "platform/ICommandHandler.h"
#include "platform/IEntryField.h"
#include "platform/IFrameWindow.h"
#include "platform/IString.h"

#include <memory>

class OdeDialog : public IFrameWindow, public ICommandHandler {
public:
    // The first step goes to the field labelled "h", which stands below the
    // tolerance. After OK the strings hold the entered texts and minimize 1
    // or 0 for the check box.
    OdeDialog(IString* xStart, IString* xEnd, IString* firstStep, IString* tolerance, int* minimize, IWindow* owner);
    ~OdeDialog() override;

protected:
    Boolean command(ICommandEvent& event) override;

private:
    std::unique_ptr<IEntryField> xStartField;
    IString* xStart;
    std::unique_ptr<IEntryField> xEndField;
    IString* xEnd;
    std::unique_ptr<IEntryField> toleranceField;
    IString* tolerance;
    std::unique_ptr<IEntryField> stepField;
    IString* firstStep;
    std::unique_ptr<ICheckBox> minimizeBox;
    int* minimize;
};
