#pragma once
// The About box: the version and the functions and operators of the
// expressions. Its one push button closes it.

#include "platform/ICommandHandler.h"
#include "platform/IFrameWindow.h"

class AboutDialog : public IFrameWindow, public ICommandHandler {
public:
    explicit AboutDialog(IWindow* owner);
    ~AboutDialog() override;

protected:
    Boolean command(ICommandEvent& event) override;
};
