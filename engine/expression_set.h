#pragma once
// A set of expressions in an engine: compiled as a command compiles it, and
// released after the command.

#include "engine/CalcEngine.h"

#include <cstddef>
#include <initializer_list>
#include <span>

// Compiles the texts in turn into a set of setSize expressions in that mode;
// one larger than the texts stays unfinished. The first error ends it.
int compileSet(CalcEngine& engine, int mode, std::span<const char* const> texts, std::size_t setSize);
// A set of exactly the texts.
int compileSet(CalcEngine& engine, int mode, std::span<const char* const> texts);
int compileSet(CalcEngine& engine, int mode, std::initializer_list<const char*> texts);

// Releases the compiled expressions, then the tables, so that the next
// command starts on an empty engine. Harmless on an engine that holds none.
void leaveEngineEmpty(CalcEngine& engine);
