/*
 * Feeds texts to the engine one after another and stops at the first that fails; the shorter
 * overloads take the set size from the list.
 */
#include "engine/expression_set.h"

#include <cstdint>

int compileSet(CalcEngine& engine, int mode, std::span<const char* const> texts, std::size_t setSize)
{
    // Needed before the first compile: the size decides which call completes the set and which y
    // names exist, the mode which variables are admitted.
    engine.variableMode = mode;
    engine.expressionCount = static_cast<std::uint32_t>(setSize);
    for (const char* text : texts) {
        const int result = engine.compile(text);
        if (result != CalcEngine::resultOk)
            return result;
    }
    return CalcEngine::resultOk;
}

int compileSet(CalcEngine& engine, int mode, std::span<const char* const> texts)
{
    return compileSet(engine, mode, texts, texts.size());
}

int compileSet(CalcEngine& engine, int mode, std::initializer_list<const char*> texts)
{
    return compileSet(engine, mode, std::span(texts.begin(), texts.size()));
}

void leaveEngineEmpty(CalcEngine& engine)
{
    engine.releaseExpressions();
    engine.releaseTables();
}
