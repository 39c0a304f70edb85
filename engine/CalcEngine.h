#pragma once
// The calculation engine: reads one line of text as an expression, compiles it
// into operator tables ordered by priority, evaluates one expression in x or a
// system in x and y1..yN, and runs integration, zero finding, ODE integration
// and the statistics of a data list. Operations return result codes, negative
// for errors, and throw nothing. All state belongs to the engine object.

#include "engine/EvaluationPlan.h"

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

struct YReference {
    std::int32_t operandSlot;
    std::int32_t yIndex;  // y1 is 0
};

class CalcEngine {
public:
    enum ResultCode : int {
        resultOk = 1,
        errorSyntax = -2,
        errorUnknownExpression = -10,
        errorStatisticValue = -11,
        errorVariableNotAllowed = -12,
    };

    enum VariableMode : int {
        modeCalculate = 1,
        modeIntegration = 2,
        modeSolveOde = 3,
        modeStatistic = 4,
        modeFindZero = 5,
    };

    enum OperatorKind : int {
        opEnd = 0,
        opAdd = -1,
        opSubtract = -2,
        opMultiply = -3,
        opDivide = -4,
        opPower = -5,
    };

    enum FunctionCode : int {
        fnLog = 25,
        fnLn = 26,
        fnExp = 27,
        fnSqrt = 28,
        fnSqr = 29,
        fnCos = 30,
        fnSin = 31,
        fnTan = 32,
        fnArccos = 33,
        fnArcsin = 34,
        fnArctan = 35,
        fnFac = 36,
        fnErf = 37,
    };

    enum ElementKind : int {
        elementNumber = 50,
        elementConstant = 51,
        elementFunction = 52,
        elementX = 53,
        elementY = 54,
    };

    // Degree mode, the option cleared, no tables.
    CalcEngine();

    // Angle unit, option and tables
    void setDegreeMode(int useDegrees);
    void setMinimizeWhileCalculating(int minimize);
    void allocateTables();
    void allocateExpression();
    void releaseExpressions();
    void releaseTables();

    // Reader. Tokens have no length limit.
    void readToken(std::string& token, int& kind, int& priority);
    int nextElement(int& kind, int& priority, double& value, int& yIndex);
    bool matchFunction(int& kind, std::string& token);
    static bool parseNumber(double& value, const std::string& text);
    static bool matchConstant(double& value, std::string& token);
    bool matchVariable(int& element, int& yIndex, std::string& token) const;
    int checkSyntax();

    // Compiler
    int compile(const char* text);
    void prepareEvaluation();
    void sortOperators();
    void linkOperands();
    std::uint32_t findHighestPriority(std::uint32_t k, std::uint32_t start) const;

    // Evaluators; they allocate nothing.
    double evaluate(double x);
    double evaluateSystem(double x, const double* y, double* dy);

    // Numerical methods
    int integrate(double a, double b, double eps, std::uint32_t maxPoints, double* result, double* error);
    int findZero(double x1, double x2, double eps, double* zero, double* fAtZero);
    // A stop request ends the integration before its next pass.
    int solveOdeSystem(double x0, double xEnd, double* y, double tol, double h, std::uint32_t* loops,
                       std::stop_token stop = {});

    // Statistics
    int parseDataList(const char* text);
    void computeStatistics(double* mean, double* sd, double* min, double* max, double median[2], std::uint32_t* count,
                           int* oddCount);

    double toUserAngle = 1.0;  // multiplies arccos, arcsin and arctan results
    double toRadians = 1.0;    // multiplies cos, sin and tan arguments
    std::int32_t degreeMode = 0;
    std::int32_t minimizeWhileCalculating = 0;
    const char* expressionText = nullptr;  // not owned; valid during compile or parse only
    std::int32_t variableMode = modeCalculate;
    std::int32_t parenLevel = 0;  // four per open parenthesis
    std::uint32_t readPos = 0;    // the error place after a failed compile or parse
    std::uint32_t currentExpression = 0;
    std::uint32_t expressionCount = 0;

    // Top-level tables, one entry per expression; empty when absent.
    std::vector<std::uint32_t> opCount;
    std::vector<std::uint32_t> operandCount;
    std::vector<std::uint32_t> xCount;
    std::vector<std::uint32_t> yCount;
    std::vector<std::vector<std::int32_t>> opKind;
    std::vector<std::vector<std::int32_t>> opPrio;
    std::vector<std::vector<std::int32_t>> opLeft;
    std::vector<std::vector<std::int32_t>> opRight;
    std::vector<std::vector<std::int32_t>> xRef;
    std::vector<std::vector<YReference>> yRef;
    std::vector<std::vector<double>> operandValue;
    std::vector<std::vector<double>> work;

    std::int32_t tablesNeedAllocation = 1;  // the next compile begins a new set

private:
    void openSignedUnit(int& priority);
    void closeSignedUnits(int kind, int& priority);
    bool followsExponentMark() const;
    bool signEndsToken(char sign, std::string& token, int& kind, int& priority);
    void rewindTo(std::uint32_t position);
    std::uint32_t textPositionOfTokenTail(std::size_t tailLength) const;
    bool variableAdmitted(int element) const;
    int classifyOperand(std::string& token, double& value, int& yIndex);
    int compilePass(bool filling, int& priority);
    void countElement(int element, int kind);
    void storeElement(int element, int kind, int priority, double value, int yIndex);
    void releaseExpressionTables();
    void buildEvaluationPlan();
    void runSteps(std::uint32_t begin, std::uint32_t end);

    // Inner level of every signed unit still open, innermost last (see reader.cpp).
    std::vector<std::int32_t> pendingSigns;

    EvaluationPlan plan;  // built by prepareEvaluation
};
