/*
 * Checks the two steps between a stored frame record and a usable window frame. The first turns
 * the record's bytes into a rectangle with a top-left origin, and back, by way of the desktop
 * height. The second compares such a rectangle with the desktop and a default frame, and reports
 * separately whether its size and its position can be used.
 */
#include "app/settings_profile.h"
#include "platform/LittleEndian.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

constexpr int desktopHeight = 768;

// Lays the corners out in stored order, bottom before top, which is not the order of IRectangle's
// arguments.
IString record(std::int32_t left, std::int32_t bottom, std::int32_t right, std::int32_t top)
{
    return littleEndianBytes(left) + littleEndianBytes(bottom) + littleEndianBytes(right) + littleEndianBytes(top);
}

struct RectCase {
    const char* name;
    IString stored;
    IRectangle frame;
};

// Lets a failure show the row's name instead of its raw bytes. It must stay in the namespace of
// RectCase, where googletest finds it by argument-dependent lookup.
void PrintTo(const RectCase& row, std::ostream* out) { *out << row.name; }

class FrameRect : public testing::TestWithParam<RectCase> {};

TEST_P(FrameRect, TurnsTheStoredCornersOverToTheTopLeftOrigin)
{
    const IRectangle frame = frameRectOfRecord(GetParam().stored, desktopHeight);
    EXPECT_EQ(frame, GetParam().frame);
    // Corners held within 16777215 either way keep the difference of two of them inside an int,
    // even when right lies left of left.
    EXPECT_GE(frame.width(), -2 * 16777215) << "the width is a number too";
}

// A profile may hold any bytes; the farthest corners are kept where Qt can still place a window.
INSTANTIATE_TEST_SUITE_P(Records, FrameRect,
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

// One stored rectangle and what becomes of it; sized and placed are independent, and the rows
// cover each combination of the two.
struct PlacementCase {
    const char* name;
    IRectangle stored;
    IRectangle frame;
    // False when the stored width or height is zero, negative or larger than the desktop's. Both
    // are then replaced: "tallerThanTheDesktop" is 1001 high and also loses its good width of 590,
    // giving 10 + 768 = 778 and 10 + 600 = 610.
    bool sized;
    // False when the rectangle lies wholly off the desktop; a left edge at 1280 is already
    // outside. The frame keeps the stored corner even so, so a caller has to look at this flag.
    bool placed;
};

void PrintTo(const PlacementCase& row, std::ostream* out) { *out << row.name; }

class StoredFrame : public testing::TestWithParam<PlacementCase> {};

// On a desktop of 1280 x 1000 whose first start makes a frame of 768 x 600.
TEST_P(StoredFrame, IsTakenOnlyAsFarAsItFitsTheDesktop)
{
    const FramePlacement placement =
        saneFramePlacement(GetParam().stored, IRectangle(0, 0, 768, 600), IRectangle(0, 0, 1280, 1000));
    EXPECT_EQ(placement.frame, GetParam().frame);
    EXPECT_EQ(placement.sized, GetParam().sized);
    EXPECT_EQ(placement.placed, GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, StoredFrame,
    testing::Values(
        PlacementCase{"fits", IRectangle(40, 60, 740, 560), IRectangle(40, 60, 740, 560), true, true},
        PlacementCase{"wholeDesktop", IRectangle(0, 0, 1280, 1000), IRectangle(0, 0, 1280, 1000), true, true},
        PlacementCase{"tooLarge", IRectangle(10, 10, 32777, 32777), IRectangle(10, 10, 778, 610), false, true},
        PlacementCase{"tallerThanTheDesktop", IRectangle(10, 10, 600, 1011), IRectangle(10, 10, 778, 610), false, true},
        PlacementCase{"negativeSize", IRectangle(300, 200, 100, 50), IRectangle(300, 200, 1068, 800), false, true},
        PlacementCase{"noWidth", IRectangle(100, 100, 100, 400), IRectangle(100, 100, 868, 700), false, true},
        PlacementCase{"partlyOnScreen", IRectangle(-300, -100, 200, 300), IRectangle(-300, -100, 200, 300), true, true},
        PlacementCase{"offToTheRight", IRectangle(1280, 100, 1880, 500), IRectangle(1280, 100, 1880, 500), true, false},
        PlacementCase{"offToTheLeft", IRectangle(-700, 100, -100, 500), IRectangle(-700, 100, -100, 500), true, false},
        PlacementCase{"farBelow", IRectangle(10, 5000, 610, 5400), IRectangle(10, 5000, 610, 5400), true, false},
        PlacementCase{"extremes", IRectangle(-16777215, 16777215, 16777215, 16777215),
                      IRectangle(-16777215, 16777215, -16776447, 16777815), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
