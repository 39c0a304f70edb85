/*
 * Converts between colour numbers, red-green-blue values and QColor, using a fixed table for the
 * named colours.
 */
#include "platform/IColor.h"

#include <QColor>
#include <array>

namespace {

struct Mix {
    unsigned char red, green, blue;
};

// The order must match the Color enumeration, whose value is the index: brown is 14 and gives
// 0x80, 0x80, 0x00.
constexpr std::array<Mix, 16> namedColors{{
    {0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0xFF},
    {0xFF, 0x00, 0x00},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0x00},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0x00},
    {0x83, 0x83, 0x83},
    {0x00, 0x00, 0xAA},
    {0x80, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0x00, 0x92, 0x00},
    {0x00, 0x92, 0xAA},
    {0x80, 0x80, 0x00},
    {0xCC, 0xCC, 0xCC},
}};

}  // namespace

IColor::IColor(Color color)
{
    // As unsigned, a negative number becomes a large one, so one comparison covers both ends; -1
    // and 16 both leave the members at 0.
    const auto index = static_cast<unsigned>(color);
    if (index < namedColors.size()) {
        red_ = namedColors[index].red;
        green_ = namedColors[index].green;
        blue_ = namedColors[index].blue;
    }
}

QColor IColor::asQColor() const { return QColor(red_, green_, blue_); }

IColor IColor::fromQColor(const QColor& color)
{
    return IColor(static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
                  static_cast<unsigned char>(color.blue()));
}
