#include "engine/CalcEngine.h"
#include "engine/release.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

using Place = std::pair<double, std::size_t>;  // a value and its place in the list

// The start of the run of equal values that ends at position last of the order.
std::size_t runStart(const std::vector<Place>& order, std::size_t last)
{
    while (last > 0 && order[last - 1].first == order[last].first)
        --last;
    return last;
}

// The median by eliminating, pass by pass, the first place of the largest value
// and the first place of the smallest; for an even count the two middle values
// in list order. In the order of value, equal values by place, the places a
// pass removes are the front of the highest run of equal values that is left
// and the front of the lowest, so one walk from each end over that order makes
// the passes. When one run is all that is left, both take its front.
void eliminateToMedian(const std::vector<double>& values, double median[2])
{
    const std::size_t n = values.size();
    std::vector<Place> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = {values[i], i};
    std::sort(order.begin(), order.end());

    // Left: order[bottom, topStart) and order[top, topEnd), the second the highest run.
    std::size_t bottom = 0;
    std::size_t topEnd = n;
    std::size_t topStart = runStart(order, n - 1);
    std::size_t top = topStart;
    const std::size_t passes = n % 2 ? (n - 1) / 2 : n / 2 - 1;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        if (bottom < topStart)
            ++bottom;
        if (++top == topEnd) {
            topEnd = topStart;
            topStart = std::max(runStart(order, topEnd - 1), bottom);
            top = topStart;
        }
    }

    std::size_t first = order[top].second;
    std::size_t last = order[topEnd - 1].second;
    if (bottom < topStart) {
        first = std::min(first, order[bottom].second);
        last = std::max(last, order[topStart - 1].second);
    }
    median[0] = values[first];
    if (n % 2 == 0)
        median[1] = values[last];
}

}  // namespace

int CalcEngine::parseDataList(const char* text)
{
    expressionText = text;
    operandCount.assign(1, 0);
    operandValue.assign(1, {});
    const auto commas = std::count(text, text + std::strlen(text), ',');
    operandValue[0].assign(static_cast<std::size_t>(commas) + 1, 0.0);

    std::string item;
    for (readPos = 0;; ++readPos) {
        const char c = expressionText[readPos];
        if (c == ',' || c == '\0') {
            double value = 0.0;
            if (!parseNumber(value, item)) {
                release(operandValue);
                release(operandCount);
                return errorStatisticValue;
            }
            operandValue[0][operandCount[0]++] = value;
            item.clear();
            if (c == '\0')
                return resultOk;
        } else if (c != ' ' && c != '\t') {
            item += c;
        }
    }
}

void CalcEngine::computeStatistics(double* mean, double* sd, double* min, double* max, double median[2],
                                   std::uint32_t* count, int* oddCount)
{
    const std::uint32_t n = operandCount[0];
    const std::vector<double>& values = operandValue[0];

    double sum = 0.0;
    for (const double v : values)
        sum = sum + v;
    *mean = sum / n;
    *count = n;

    double squares = 0.0;
    for (const double v : values) {
        const double deviation = v - *mean;
        squares = squares + deviation * deviation;
    }
    *sd = n == 1 ? 0.0 : std::sqrt(squares / (n - 1));

    *min = *std::min_element(values.begin(), values.end());
    *max = *std::max_element(values.begin(), values.end());
    *oddCount = static_cast<int>(n % 2);
    eliminateToMedian(values, median);

    release(operandValue);
    release(operandCount);
}
