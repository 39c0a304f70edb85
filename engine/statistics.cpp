#include "engine/CalcEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

template <typename T>
void release(std::vector<T>& table)
{
    std::vector<T>().swap(table);
}

// The first place, in list order, of the value that `before` puts first among the
// places not removed; there is one as long as any place is left.
template <typename Before>
std::size_t firstExtreme(const std::vector<double>& values, const std::vector<bool>& removed,
                         Before before)
{
    std::size_t best = values.size();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!removed[i] && (best == values.size() || before(values[i], values[best]))) best = i;
    }
    return best;
}

// The median by eliminating the largest and the smallest value pass by pass; for an
// even count the two middle values in list order. Removed places are flagged, so
// every value, the largest finite double and the infinities included, keeps its
// place in the search.
void eliminateToMedian(const std::vector<double>& values, double median[2])
{
    const std::size_t n = values.size();
    const std::size_t passes = n % 2 ? (n - 1) / 2 : n / 2 - 1;
    std::vector<bool> removed(n, false);
    for (std::size_t pass = 0; pass < passes; ++pass) {
        const std::size_t top = firstExtreme(values, removed, std::greater<>());
        const std::size_t bottom = firstExtreme(values, removed, std::less<>());
        removed[top] = true;
        removed[bottom] = true;
    }
    const auto first = std::find(removed.begin(), removed.end(), false);
    median[0] = values[first - removed.begin()];
    if (n % 2 == 0) {
        const auto last = std::find(removed.rbegin(), removed.rend(), false);
        median[1] = values[removed.rend() - last - 1];
    }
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
            if (c == '\0') return resultOk;
        } else if (c != ' ' && c != '\t') {
            item += c;
        }
    }
}

void CalcEngine::computeStatistics(double* mean, double* sd, double* min, double* max,
                                   double median[2], std::uint32_t* count, int* oddCount)
{
    const std::uint32_t n = operandCount[0];
    const std::vector<double>& values = operandValue[0];

    double sum = 0.0;
    for (const double v : values) sum = sum + v;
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
