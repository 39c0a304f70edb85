#pragma once
// Compiles a set of expression texts into an engine the way a command does.

#include "engine/CalcEngine.h"

#include <cstdint>
#include <vector>

inline int compileSet(CalcEngine& engine, int mode, const std::vector<const char*>& texts)
{
    engine.variableMode = mode;
    engine.expressionCount = static_cast<std::uint32_t>(texts.size());
    for (const char* text : texts) {
        const int result = engine.compile(text);
        if (result != CalcEngine::resultOk)
            return result;
    }
    return CalcEngine::resultOk;
}
