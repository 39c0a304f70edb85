/*
 * Checks that a frame rectangle survives the way into its stored record and back. A record holds
 * left, bottom, right and top with y counted upward; a frame holds left, top, right and bottom
 * with y counted downward, so both directions need the desktop height.
 */
#include "app/SettingsProfile.h"
#include "platform/LittleEndian.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

constexpr int desktopHeight = 768;

IString record(std::int32_t left, std::int32_t bottom, std::int32_t right, std::int32_t top)
{
    return littleEndianBytes(left) + littleEndianBytes(bottom) + littleEndianBytes(right) + littleEndianBytes(top);
}

struct RectCase {
    const char* name;
    IString stored;
    IRectangle frame;
};

void PrintTo(const RectCase& row, std::ostream* out) { *out << row.name; }

class FrameRect : public testing::TestWithParam<RectCase> {};

TEST_P(FrameRect, TurnsTheStoredCornersOverToTheTopLeftOrigin)
{
    // For "ordinary" the top becomes 768 - 500 = 268 and the bottom 768 - 20 = 748; left and right
    // pass unchanged.
    const IRectangle frame = frameRectOfRecord(GetParam().stored, desktopHeight);
    EXPECT_EQ(frame, GetParam().frame);
    // The least width comes from "otherExtremes": -16777215 - 16777215 = -33554430, which still
    // fits an int.
    EXPECT_GE(frame.width(), -2 * 16777215) << "the width is a number too";
}

// A profile may hold any bytes; the farthest corners are kept where Qt can still place a window.
INSTANTIATE_TEST_SUITE_P(
    Records, FrameRect,
    testing::Values(RectCase{"ordinary", record(10, 20, 650, 500), IRectangle(10, 268, 650, 748)},
                    RectCase{"extremes", record(INT_MIN, INT_MIN, INT_MAX, INT_MIN + 20),
                             IRectangle(-16777215, 16777215, 16777215, 16777215)},
                    RectCase{"otherExtremes", record(INT_MAX, INT_MAX, INT_MIN, INT_MAX),
                             IRectangle(16777215, -16777215, -16777215, -16777215)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameRectRecord, StoresTheFrameAsItLoadsAgain)
{
    const IRectangle frame(10, 268, 650, 748);
    EXPECT_EQ(frameRectRecord(frame, desktopHeight), record(10, 20, 650, 500));
    EXPECT_EQ(frameRectOfRecord(frameRectRecord(frame, desktopHeight), desktopHeight), frame);
}

}  // namespace
