#pragma once
// A ready set as the evaluators run it: the sorted and linked operators of every
// expression with their operands resolved to places in one array of registers,
// so that an evaluation copies nothing but x and y1..yN.

#include <cstdint>
#include <vector>

struct EvaluationPlan {
    struct Step {
        std::int32_t kind;  // an OperatorKind or a FunctionCode
        std::int32_t left;  // register of the left operand or the argument
        std::int32_t right;
        std::int32_t result;
    };

    // Registers: x, then y1..yN, then the numbers and constants of each expression
    // slot by slot, then one result register for each slot.
    std::vector<double> registers;
    std::vector<Step> steps;                  // expression by expression, in sorted order
    std::vector<std::uint32_t> stepsEnd;      // per expression, one past its last step
    std::vector<std::int32_t> valueRegister;  // per expression, where its value ends

    void clear();
};
