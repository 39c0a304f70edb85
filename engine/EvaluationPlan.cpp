#include "engine/CalcEngine.h"
#include "engine/release.h"

void EvaluationPlan::clear()
{
    release(registers);
    release(steps);
    release(stepsEnd);
    release(valueRegister);
}

// Evaluated straight from the tables, an expression copies its operand values
// into `work` and lets each operator, in sorted order, overwrite its left slot.
// Here each slot has a register for its compiled value (or x, or its y) and one
// for the results written into it; an operator reads whichever holds the slot's
// value at its turn.
void CalcEngine::buildEvaluationPlan()
{
    plan.clear();
    const std::uint32_t n = expressionCount;
    std::uint32_t slots = 0;
    for (std::uint32_t k = 0; k < n; ++k)
        slots += operandCount[k];
    plan.registers.assign(1 + n + 2 * static_cast<std::size_t>(slots), 0.0);

    auto compiled = static_cast<std::int32_t>(1 + n);
    auto results = static_cast<std::int32_t>(compiled + slots);
    for (std::uint32_t k = 0; k < n; ++k) {
        std::vector<std::int32_t> holder(operandCount[k]);
        for (std::uint32_t s = 0; s < operandCount[k]; ++s) {
            holder[s] = compiled + static_cast<std::int32_t>(s);
            plan.registers[holder[s]] = operandValue[k][s];
        }
        for (const std::int32_t slot : xRef[k])
            holder[slot] = 0;
        for (const YReference& ref : yRef[k])
            holder[ref.operandSlot] = 1 + ref.yIndex;
        for (std::uint32_t j = 0; j < opCount[k]; ++j) {
            const std::int32_t left = opLeft[k][j];
            const std::int32_t written = results + left;
            plan.steps.push_back({opKind[k][j], holder[left], holder[opRight[k][j]], written});
            holder[left] = written;
        }
        plan.stepsEnd.push_back(static_cast<std::uint32_t>(plan.steps.size()));
        plan.valueRegister.push_back(holder[0]);  // a compiled expression has an operand
        compiled += static_cast<std::int32_t>(operandCount[k]);
        results += static_cast<std::int32_t>(operandCount[k]);
    }
}
