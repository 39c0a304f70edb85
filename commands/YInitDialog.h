#pragma once
// Asks for the initial value of one dependent variable of Solve ODE.

#include "commands/DialogFields.h"
#include "platform/ICommandHandler.h"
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
    DialogFields fields;
    std::unique_ptr<IStaticText> promptText;
    std::unique_ptr<IStaticText> labelText;
};
