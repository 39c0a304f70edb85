/*
 * Turns a text into operator and operand tables by reading it twice, first to count and check its
 * elements, then to fill tables of the counted size. currentExpression picks the row, so one call
 * compiles one expression and a set builds up over expressionCount successful calls. The call that
 * completes the set sorts the operators, links their operands and builds the plan that evaluation
 * runs on.
 */
#include "engine/CalcEngine.h"
#include "engine/SlotGroups.h"

#include <algorithm>
#include <numeric>

int CalcEngine::compile(const char* text)
{
    expressionText = text;
    readPos = 0;
    if (tablesNeedAllocation) {
        allocateTables();
        tablesNeedAllocation = 0;
    }
    int priority = 0;
    const int counted = compilePass(false, priority);
    if (counted != resultOk) {
        releaseExpressionTables();
        releaseTables();
        return counted;
    }
    allocateExpression();
    // storeElement uses the counts as write positions, so they must be back at zero before this
    // pass.
    compilePass(true, priority);
    ++currentExpression;
    if (currentExpression == expressionCount) {
        prepareEvaluation();
        tablesNeedAllocation = 1;
    }
    return resultOk;
}

// The counting pass tests every element and the syntax and leaves the counts
// that size the tables; the filling pass reads the same elements into them.
int CalcEngine::compilePass(bool filling, int& priority)
{
    pendingSigns.clear();
    for (;;) {
        int kind = opEnd;
        double value = 0.0;
        int yIndex = 0;
        const int element = nextElement(kind, priority, value, yIndex);
        if (element < 0)
            return element;
        if (filling) {
            storeElement(element, kind, priority, value, yIndex);
        } else {
            countElement(element, kind);
        }
        // Tested only after the element is handled, because the last operand itself arrives with
        // opEnd.
        if (kind == opEnd)
            break;
    }
    if (filling)
        return resultOk;
    if (checkSyntax() != resultOk)
        return errorSyntax;
    // checkSyntax has moved readPos through the text, and the filling pass must start at its
    // beginning.
    readPos = 0;
    return resultOk;
}

void CalcEngine::countElement(int element, int kind)
{
    const std::uint32_t k = currentExpression;
    if (element != elementFunction)
        ++operandCount[k];
    if (element == elementX)
        ++xCount[k];
    if (element == elementY)
        ++yCount[k];
    if (kind != opEnd)
        ++opCount[k];
}

// An operator arrives with the operand before it, so its right operand is the next slot. A
// function arrives ahead of its argument and uses that one slot for both sides. In sin(x)+2, sin
// gets slots 0 and 0, and + gets 0 and 1.
void CalcEngine::storeElement(int element, int kind, int priority, double value, int yIndex)
{
    const std::uint32_t k = currentExpression;
    const auto slot = static_cast<std::int32_t>(operandCount[k]);
    if (kind != opEnd) {
        const std::uint32_t c = opCount[k]++;
        opKind[k][c] = kind;
        opPrio[k][c] = priority;
        opLeft[k][c] = slot;
        opRight[k][c] = kind > 0 ? slot : slot + 1;
    }
    switch (element) {
    case elementFunction:
        return;
    case elementX:
        xRef[k][xCount[k]++] = slot;
        break;
    case elementY:
        yRef[k][yCount[k]++] = YReference{slot, yIndex};
        break;
    default:
        operandValue[k][slot] = value;
    }
    ++operandCount[k];
}

void CalcEngine::prepareEvaluation()
{
    sortOperators();
    linkOperands();
    buildEvaluationPlan();
}

std::uint32_t CalcEngine::findHighestPriority(std::uint32_t k, std::uint32_t start) const
{
    std::uint32_t highest = start;
    for (std::uint32_t i = start + 1; i < opCount[k]; ++i) {
        if (opPrio[k][i] > opPrio[k][highest])
            highest = i;
    }
    return highest;
}

// Falling priority; operators of equal priority keep their order in the text.
void CalcEngine::sortOperators()
{
    for (std::uint32_t k = 0; k < expressionCount; ++k) {
        const std::vector<std::int32_t>& priorities = opPrio[k];
        std::vector<std::uint32_t> order(opCount[k]);
        std::iota(order.begin(), order.end(), 0u);
        // std::sort is not stable, so the index breaks ties: 9-3-2 must subtract the 3 first to
        // give 4.
        std::sort(order.begin(), order.end(), [&priorities](std::uint32_t a, std::uint32_t b) {
            return priorities[a] != priorities[b] ? priorities[a] > priorities[b] : a < b;
        });
        std::vector<std::int32_t> sorted(order.size());
        for (auto* table : {&opKind[k], &opLeft[k], &opRight[k], &opPrio[k]}) {
            for (std::size_t j = 0; j < order.size(); ++j)
                sorted[j] = (*table)[order[j]];
            table->swap(sorted);
        }
    }
}

// An applied operator leaves its result in its left slot; every later operator
// whose left operand is the applied one's right slot, also through an earlier
// redirection, reads that result instead.
void CalcEngine::linkOperands()
{
    for (std::uint32_t k = 0; k < expressionCount; ++k) {
        SlotGroups groups(operandCount[k]);
        for (std::uint32_t j = 0; j < opCount[k]; ++j) {
            // In 2+3*4-1 the * runs first and puts slot 2 under label 1; then + puts slots 1 and 2
            // under label 0. So - finds its left operand, slot 2, at slot 0 and yields 13.
            opLeft[k][j] = groups.labelOf(opLeft[k][j]);
            groups.relabel(opRight[k][j], opLeft[k][j]);
        }
    }
}
