#pragma once

#include "platform/IHelpHandler.h"

// Names the keys-help panel of the main window.
class CalcHelpHandler : public IHelpHandler {
public:
    CalcHelpHandler();
    ~CalcHelpHandler() override;

protected:
    Boolean keysHelpPanel(IEvent& event) override;
};
