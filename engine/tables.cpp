/*
 * Sizes, clears and frees the tables that hold each expression's operators, operands and variable
 * references. The outer tables get one row per expression first, then each row is sized from
 * counts taken beforehand. Rows can be freed alone, leaving the outer tables in place.
 */
#include "engine/CalcEngine.h"
#include "engine/release.h"

CalcEngine::CalcEngine()
{
    setDegreeMode(1);
    setMinimizeWhileCalculating(0);
}

void CalcEngine::setDegreeMode(int useDegrees)
{
    if (useDegrees) {
        // 180/pi and its inverse pi/180; in radian mode both factors are 1.
        toUserAngle = 57.29577951308232;
        toRadians = 0.017453292519943295;
        degreeMode = 1;
    } else {
        toUserAngle = 1.0;
        toRadians = 1.0;
        degreeMode = 0;
    }
}

void CalcEngine::setMinimizeWhileCalculating(int minimize) { minimizeWhileCalculating = minimize ? 1 : 0; }

void CalcEngine::allocateTables()
{
    const std::uint32_t n = expressionCount;
    opCount.assign(n, 0);
    operandCount.assign(n, 0);
    xCount.assign(n, 0);
    yCount.assign(n, 0);
    opPrio.assign(n, {});
    opKind.assign(n, {});
    opLeft.assign(n, {});
    opRight.assign(n, {});
    xRef.assign(n, {});
    yRef.assign(n, {});
    work.assign(n, {});
    operandValue.assign(n, {});
    readPos = 0;
}

// Needs the current expression's totals in the count tables: an opCount of 3 gives four operator
// rows of three zeros.
void CalcEngine::allocateExpression()
{
    const std::uint32_t k = currentExpression;
    opPrio[k].assign(opCount[k], 0);
    opKind[k].assign(opCount[k], 0);
    opLeft[k].assign(opCount[k], 0);
    opRight[k].assign(opCount[k], 0);
    xRef[k].assign(xCount[k], 0);
    yRef[k].assign(yCount[k], YReference{});
    work[k].assign(operandCount[k], 0.0);
    operandValue[k].assign(operandCount[k], 0.0);
    // Zeroed only after the rows above have been sized from these counts.
    operandCount[k] = 0;
    opCount[k] = 0;
    yCount[k] = 0;
    xCount[k] = 0;
}

void CalcEngine::releaseExpressionTables()
{
    // The second bound stops the loop when the outer tables are already empty but expressionCount
    // is not zero.
    for (std::size_t k = 0; k < expressionCount && k < opKind.size(); ++k) {
        release(opPrio[k]);
        release(opKind[k]);
        release(opLeft[k]);
        release(opRight[k]);
        release(xRef[k]);
        release(yRef[k]);
        release(work[k]);
        release(operandValue[k]);
    }
    plan.clear();
}

void CalcEngine::releaseExpressions()
{
    // Must precede the reset of expressionCount, which bounds its loop.
    releaseExpressionTables();
    parenLevel = 0;
    currentExpression = 0;
    expressionCount = 0;
}

void CalcEngine::releaseTables()
{
    release(operandCount);
    release(opCount);
    release(xCount);
    release(yCount);
    release(opPrio);
    release(opKind);
    release(opLeft);
    release(opRight);
    release(xRef);
    release(yRef);
    release(work);
    release(operandValue);
    currentExpression = 0;
    tablesNeedAllocation = 1;
}
