#pragma once
// Compiles a set of expression texts into an engine the way a command does.

#include "engine/CalcEngine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Into a set of setSize expressions: one larger than the texts stays unfinished.
inline int compileSet(CalcEngine& engine, int mode, const std::vector<const char*>& texts, std::size_t setSize)
{
    engine.variableMode = mode;
    engine.expressionCount = static_cast<std::uint32_t>(setSize);
    for (const char* text : texts) {
        const int result = engine.compile(text);
        if (result != CalcEngine::resultOk)
            return result;
    }
    return CalcEngine::resultOk;
}

inline int compileSet(CalcEngine& engine, int mode, const std::vector<const char*>& texts)
{
    return compileSet(engine, mode, texts, texts.size());
}
