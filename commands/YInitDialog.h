#pragma once
// Asks for the initial value of one dependent variable of Solve ODE.

#include "platform/ICommandHandler.h"
#include "platform/IEntryField.h"
#include "platform/IFrameWindow.h"
#include "platform/IStaticText.h"
#include "platform/IString.h"

#include <memory>

class YInitDialog : public IFrameWindow, public ICommandHandler {
public:
    // OK writes value alone; prompt and label are only shown.
    YInitDialog(IString* prompt, IString* label, IString* value, IWindow* owner);
    ~YInitDialog() override;

protected:
    Boolean command(ICommandEvent& event) override;

private:
    std::unique_ptr<IStaticText> promptText;
    IString* prompt;
    std::unique_ptr<IEntryField> valueField;
    IString* value;
    std::unique_ptr<IStaticText> labelText;
    IString* label;
};
