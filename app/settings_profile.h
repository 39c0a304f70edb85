#pragma once
// The settings profile: its file in the current directory, its application
// name and the byte layouts of its values. Integers are little-endian; the
// frame rectangle is kept in desktop coordinates with the origin at the lower
// left, while IRectangle has it at the upper left.

#include "platform/IColor.h"
#include "platform/IRectangle.h"
#include "platform/IString.h"

#include <cstdint>

inline constexpr const char* profileName = "TOLVANIX.INI";
inline constexpr const char* profileApplicationName = "Tolvanix";

inline constexpr unsigned long colorRecordLength = 16;
inline constexpr unsigned long frameRectRecordLength = 16;
inline constexpr unsigned long toolBarLocationRecordLength = 1;
inline constexpr std::int32_t storedBold = 32;

// Reserved bytes 0 to 3 and 7 to 15 are zero: red, green and blue at 4, 5, 6.
IString colorRecord(const IColor& color);
// Takes red, green and blue of a record of at least 16 bytes.
IColor colorOfRecord(const IString& record);

// Left, bottom, right, top as four int32.
IString frameRectRecord(const IRectangle& frame, int desktopHeight);
IRectangle frameRectOfRecord(const IString& record, int desktopHeight);

// What the frame takes of a stored rectangle: its size when that is positive
// and fits in the desktop, and its place when the frame there lies at least
// partly on the desktop. The rest stays as on a first start: the size the
// frame had before, the place the platform gives it.
struct FramePlacement {
    IRectangle frame;
    bool sized;   // false: the size of frame is the first start's
    bool placed;  // false: the platform places the frame
};
FramePlacement saneFramePlacement(const IRectangle& stored, const IRectangle& firstStart, const IRectangle& desktop);

// The point sizes the font dialog lets a user type; a stored size outside
// them gives the default size.
inline constexpr std::int32_t smallestFontSize = 1;
inline constexpr std::int32_t largestFontSize = 512;

IString toolBarLocationRecord(int location);
int toolBarLocationOfRecord(const IString& record);
