#pragma once
// The calculation commands, each on the line or block at the cursor of the
// context's edit window.

#include "commands/CommandContext.h"

#include <memory>
#include <stop_token>

class ILineAnchor;

void calculateCommand(const CommandContext& context);
void statisticCommand(const CommandContext& context);
void integrationCommand(const CommandContext& context);
void findZeroCommand(const CommandContext& context);
// The body of a Solve ODE thread, on the block at the command's line. It
// compiles and integrates on an engine of its own and does everything else
// on the main thread, which stops doing it once stop is requested.
void solveOdeCommand(const CommandContext& context, std::unique_ptr<ILineAnchor> commandLine, std::stop_token stop);
