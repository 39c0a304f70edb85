#pragma once

class CalcEngine;

// Releases the compiled expressions, then the tables, so that the next
// command starts on an empty engine. Harmless on an engine that holds none.
void leaveEngineEmpty(CalcEngine& engine);
