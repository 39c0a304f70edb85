#include "engine/CalcEngine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace {

struct NamedFunction {
    std::string_view name;
    CalcEngine::FunctionCode code;
};

constexpr std::array<NamedFunction, 13> functionTable{{
    {"log", CalcEngine::fnLog},
    {"ln", CalcEngine::fnLn},
    {"exp", CalcEngine::fnExp},
    {"sqrt", CalcEngine::fnSqrt},
    {"sqr", CalcEngine::fnSqr},
    {"cos", CalcEngine::fnCos},
    {"sin", CalcEngine::fnSin},
    {"tan", CalcEngine::fnTan},
    {"arccos", CalcEngine::fnArccos},
    {"arcsin", CalcEngine::fnArcsin},
    {"arctan", CalcEngine::fnArctan},
    {"fac", CalcEngine::fnFac},
    {"erf", CalcEngine::fnErf},
}};

struct NamedConstant {
    std::string_view name;
    double value;
};

constexpr std::array<NamedConstant, 4> constantTable{{
    {"pi", 3.141592653589793},
    {"pidiv2", 1.5707963267948966},
    {"pidiv4", 0.7853981633974483},
    {"c", 299792458.0},
}};

// Priorities on one parenthesis level. An open parenthesis raises the level by
// the highest of them, so that every operator inside a group comes before every
// one outside it and before the function whose argument the group is.
constexpr int additionPriority = 1;
constexpr int multiplicationPriority = 2;
constexpr int powerPriority = 3;
constexpr int functionPriority = 4;
constexpr int parenPriorityStep = 4;

constexpr int syntaxRejected = -1;

enum class CharClass { start, sign, operation, open, close, digit, other };

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isExponentMark(char c) { return c == 'e' || c == 'E'; }

void toLowerCase(std::string& text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] >= 'A' && text[i] <= 'Z')
            text[i] = static_cast<char>(text[i] - 'A' + 'a');
    }
}

CharClass classOf(char c)
{
    switch (c) {
    case '+':
    case '-':
        return CharClass::sign;
    case '*':
    case '/':
    case '^':
        return CharClass::operation;
    case '(':
        return CharClass::open;
    case ')':
        return CharClass::close;
    default:
        return isDigit(c) ? CharClass::digit : CharClass::other;
    }
}

bool rejectedAfter(CharClass current, CharClass previous)
{
    switch (current) {
    case CharClass::sign:
        return previous == CharClass::sign;
    case CharClass::operation:
    case CharClass::close:
        return previous == CharClass::sign || previous == CharClass::operation || previous == CharClass::open;
    case CharClass::open:
        return previous == CharClass::close || previous == CharClass::digit;
    case CharClass::digit:
        return previous == CharClass::close;
    default:
        return false;
    }
}

bool hasNumberSyntax(const std::string& text)
{
    bool mantissa = false;
    bool point = false;
    bool exponent = false;
    bool sign = false;
    char previous = '\0';
    for (const char c : text) {
        if (isDigit(c)) {
            mantissa = mantissa || !exponent;
        } else if (c == '.') {
            if (point || exponent)
                return false;
            point = mantissa = true;
        } else if (isExponentMark(c)) {
            if (exponent || !mantissa)
                return false;
            exponent = true;
        } else if (c == '+' || c == '-') {
            const bool leading = !mantissa && !exponent && !sign;
            if (!leading && !isExponentMark(previous))
                return false;
            sign = true;
        } else {
            return false;
        }
        previous = c;
    }
    return !text.empty();
}

// from_chars leaves a value out of the double range unwritten; the C conversion
// gives an infinity for one too large and zero for one too small. Which of the two
// shows in the decimal exponent of the first significant digit, whose sign is
// certain by a wide margin when the conversion is out of range.
double outOfRange(std::string_view number)
{
    const bool negative = number.front() == '-';
    if (negative)
        number.remove_prefix(1);
    long long scale = 0;  // the mantissa lies below 10^scale and at or above 10^(scale-1)
    bool significant = false;
    bool point = false;
    std::size_t i = 0;
    for (; i < number.size() && !isExponentMark(number[i]); ++i) {
        const char c = number[i];
        if (c == '.') {
            point = true;
        } else if (!point) {
            significant = significant || c != '0';
            if (significant)
                ++scale;
        } else if (!significant) {
            significant = c != '0';
            if (!significant)
                --scale;
        }
    }
    long long exponent = 0;
    bool negativeExponent = false;
    for (++i; i < number.size(); ++i) {
        if (number[i] == '-')
            negativeExponent = true;
        if (isDigit(number[i]))
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000LL);
    }
    const bool tooLarge = scale + (negativeExponent ? -exponent : exponent) > 0;
    const double magnitude = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

double toDouble(std::string_view number)
{
    if (number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;  // a text without digits converts to 0
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc::result_out_of_range ? outOfRange(number) : value;
}

// The number n of a name written as "y" and n in decimal digits without a leading
// zero, as the names y1, y2, ... are formed.
std::optional<std::uint32_t> yNumberOf(std::string_view name)
{
    constexpr std::size_t mostDigits = std::numeric_limits<std::uint32_t>::digits10 + 1;
    if (name.size() < 2 || name.size() > 1 + mostDigits || name[0] != 'y' || name[1] == '0') {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    for (const char c : name.substr(1)) {
        if (!isDigit(c))
            return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (number > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

}  // namespace

// A "-" sign stands for -1 times the unit that follows it: an operand, a
// parenthesised group or a function call. The unit is read as if it stood in
// parentheses of its own: the sign opens a level, and its multiplication gets the
// priority of a multiplication on that level. So everything inside the unit,
// the unit's own function included, is applied before the sign, and every
// operator around the unit, a "^" on either side or a function whose argument it
// is, after it. The level closes when an operand ends the unit, that is, when no
// parenthesis opened inside the unit is still open after it.
void CalcEngine::openSignedUnit(int& priority)
{
    parenLevel += parenPriorityStep;
    pendingSigns.push_back(parenLevel);
    priority = parenLevel + multiplicationPriority;
}

void CalcEngine::closeSignedUnits(int kind, int& priority)
{
    while (!pendingSigns.empty() && parenLevel <= pendingSigns.back()) {
        pendingSigns.pop_back();
        parenLevel -= parenPriorityStep;
        if (kind != opEnd)
            priority -= parenPriorityStep;
    }
}

bool CalcEngine::followsExponentMark() const
{
    std::uint32_t i = readPos - 1;
    while (i > 0 && expressionText[i - 1] == ' ')
        --i;
    return i > 0 && isExponentMark(expressionText[i - 1]);
}

bool CalcEngine::signEndsToken(char sign, std::string& token, int& kind, int& priority)
{
    if (token.empty()) {
        if (sign == '+')
            return false;
        token = "-1";
        kind = opMultiply;
        openSignedUnit(priority);
        return true;
    }
    if (followsExponentMark()) {
        const bool number = isDigit(token.front()) || token.front() == '.';
        if (number && sign == '-')
            token += '-';
        return !number;
    }
    kind = sign == '+' ? opAdd : opSubtract;
    priority = parenLevel + additionPriority;
    return true;
}

void CalcEngine::readToken(std::string& token, int& kind, int& priority)
{
    token.clear();
    kind = opEnd;
    for (;;) {
        const char c = expressionText[readPos++];
        switch (c) {
        case ' ':
        case '\t':
            break;
        case ')':
            parenLevel -= parenPriorityStep;
            break;
        case '(':
            parenLevel += parenPriorityStep;
            if (!token.empty())
                return;
            break;
        case '\0':
            return;
        case '*':
            kind = opMultiply;
            priority = parenLevel + multiplicationPriority;
            return;
        case '/':
            kind = opDivide;
            priority = parenLevel + multiplicationPriority;
            return;
        case '^':
            kind = opPower;
            priority = parenLevel + powerPriority;
            return;
        case '+':
        case '-':
            if (signEndsToken(c, token, kind, priority))
                return;
            break;
        default:
            token += c;
        }
    }
}

// The characters of the token's tail, found by walking back from the character
// that ended it; blanks, tabs, ")" and a dropped exponent "+" stand in the text
// but not in the token.
std::uint32_t CalcEngine::textPositionOfTokenTail(std::size_t tailLength) const
{
    std::uint32_t position = readPos - 1;
    for (std::size_t found = 0; found < tailLength;) {
        const char c = expressionText[--position];
        if (!isBlank(c) && c != ')' && c != '+')
            ++found;
    }
    return position;
}

// Parentheses passed again are counted again when they are read.
void CalcEngine::rewindTo(std::uint32_t position)
{
    for (std::uint32_t i = position; i < readPos; ++i) {
        if (expressionText[i] == '(')
            parenLevel -= parenPriorityStep;
        if (expressionText[i] == ')')
            parenLevel += parenPriorityStep;
    }
    readPos = position;
}

bool CalcEngine::matchFunction(int& kind, std::string& token)
{
    const std::size_t nameLength = std::min(token.find_first_of("0123456789."), token.size());
    toLowerCase(token, nameLength);
    const std::string_view name(token.data(), nameLength);
    const auto match = std::find_if(functionTable.begin(), functionTable.end(),
                                    [name](const NamedFunction& f) { return f.name == name; });
    if (match == functionTable.end())
        return false;
    kind = match->code;
    const char ending = expressionText[readPos - 1];
    if (nameLength < token.size()) {
        rewindTo(textPositionOfTokenTail(token.size() - nameLength));
    } else if (ending == '+' || ending == '-' || ending == '\0') {
        rewindTo(readPos - 1);
    }
    return true;
}

bool CalcEngine::parseNumber(double& value, const std::string& text)
{
    if (!hasNumberSyntax(text))
        return false;
    value = toDouble(text);
    return true;
}

bool CalcEngine::matchConstant(double& value, std::string& token)
{
    toLowerCase(token, token.size());
    const auto match = std::find_if(constantTable.begin(), constantTable.end(),
                                    [&token](const NamedConstant& c) { return c.name == token; });
    if (match == constantTable.end())
        return false;
    value = match->value;
    return true;
}

bool CalcEngine::matchVariable(int& element, int& yIndex, std::string& token) const
{
    toLowerCase(token, token.size());
    if (token == "x") {
        element = elementX;
        yIndex = 0;
        return true;
    }
    const std::optional<std::uint32_t> index = yNumberOf(token);
    if (!index || *index < 1 || *index > expressionCount)
        return false;
    element = elementY;
    yIndex = static_cast<int>(*index - 1);
    return true;
}

bool CalcEngine::variableAdmitted(int element) const
{
    if (element == elementY)
        return variableMode == modeSolveOde;
    return variableMode == modeIntegration || variableMode == modeSolveOde || variableMode == modeFindZero;
}

int CalcEngine::classifyOperand(std::string& token, double& value, int& yIndex)
{
    if (parseNumber(value, token))
        return elementNumber;
    if (matchConstant(value, token))
        return elementConstant;
    int element = elementX;
    if (!matchVariable(element, yIndex, token)) {
        --readPos;
        return errorUnknownExpression;
    }
    return variableAdmitted(element) ? element : errorVariableNotAllowed;
}

int CalcEngine::nextElement(int& kind, int& priority, double& value, int& yIndex)
{
    std::string token;
    const std::size_t signsBefore = pendingSigns.size();
    readToken(token, kind, priority);
    const std::uint32_t tokenEnd = readPos;
    if (matchFunction(kind, token)) {
        // A function binds at the level outside its own parenthesis, which "(" has counted already.
        const bool ownParenthesis = readPos == tokenEnd && expressionText[tokenEnd - 1] == '(';
        priority = parenLevel - (ownParenthesis ? parenPriorityStep : 0) + functionPriority;
        return elementFunction;
    }
    const int element = classifyOperand(token, value, yIndex);
    if (element > 0 && pendingSigns.size() == signsBefore)
        closeSignedUnits(kind, priority);
    return element;
}

int CalcEngine::checkSyntax()
{
    CharClass previous = CharClass::start;
    for (readPos = 0; expressionText[readPos] != '\0'; ++readPos) {
        const char c = expressionText[readPos];
        if (isBlank(c))
            continue;
        const CharClass current = classOf(c);
        if (rejectedAfter(current, previous))
            return syntaxRejected;
        previous = current;
    }
    return resultOk;
}
