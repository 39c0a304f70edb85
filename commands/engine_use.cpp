/*
 * Empties an engine of its expressions and tables between commands.
 */
#include "commands/engine_use.h"
#include "engine/CalcEngine.h"

void leaveEngineEmpty(CalcEngine& engine)
{
    engine.releaseExpressions();
    engine.releaseTables();
}
