#pragma once
// What an engine still holds of a command, named so that a failing check says
// what was left: empty when nothing is.

#include "engine/CalcEngine.h"

#include <string>

// Every table that has entries, as none may after a failed compile or a freed data list.
inline std::string tableLeftovers(const CalcEngine& engine)
{
    std::string found;
    const auto table = [&found](const char* name, const auto& entries) {
        if (!entries.empty())
            found += std::string(name) + " holds " + std::to_string(entries.size()) + "; ";
    };
    table("opCount", engine.opCount);
    table("operandCount", engine.operandCount);
    table("xCount", engine.xCount);
    table("yCount", engine.yCount);
    table("opKind", engine.opKind);
    table("opPrio", engine.opPrio);
    table("opLeft", engine.opLeft);
    table("opRight", engine.opRight);
    table("xRef", engine.xRef);
    table("yRef", engine.yRef);
    table("operandValue", engine.operandValue);
    table("work", engine.work);
    return found;
}

// The tables, and every counter that is not as it must be between two commands.
// expressionCount is no such counter: Statistic writes it and, compiling
// nothing, releases nothing; every command writes it before it compiles.
inline std::string engineLeftovers(const CalcEngine& engine)
{
    std::string found = tableLeftovers(engine);
    const auto counter = [&found](const char* name, long long value, long long expected) {
        if (value != expected)
            found += std::string(name) + " is " + std::to_string(value) + "; ";
    };
    counter("parenLevel", engine.parenLevel, 0);
    counter("currentExpression", engine.currentExpression, 0);
    counter("tablesNeedAllocation", engine.tablesNeedAllocation, 1);
    return found;
}
