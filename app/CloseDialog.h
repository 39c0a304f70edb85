#pragma once
// Asks whether the program may close: OK ends the dialog with 1, Cancel with 2.

#include "platform/ICommandHandler.h"
#include "platform/IFrameWindow.h"

class CloseDialog : public IFrameWindow, public ICommandHandler {
public:
    explicit CloseDialog(IWindow* owner);
    ~CloseDialog() override;

protected:
    Boolean command(ICommandEvent& event) override;
};
