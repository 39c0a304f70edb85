#pragma once
// Takes every command and system command of the windows it handles and notes its id.

#include "platform/ICommandEvent.h"
#include "platform/ICommandHandler.h"

#include <vector>

class CommandLog : public ICommandHandler {
public:
    std::vector<unsigned long> commands;
    std::vector<unsigned long> systemCommands;

protected:
    Boolean command(ICommandEvent& event) override
    {
        commands.push_back(event.commandId());
        return true;
    }
    Boolean systemCommand(ICommandEvent& event) override
    {
        systemCommands.push_back(event.commandId());
        return true;
    }
};
