/*
 * Converts colours, the frame rectangle and the tool bar location to and from the byte records of
 * the profile, and checks a stored frame against the desktop. Vertical positions are stored as
 * distances from the bottom of the desktop, while the program counts from the top. The readers
 * take fixed offsets, so the caller must pass records of full length.
 */
#include "app/settings_profile.h"

#include "platform/LittleEndian.h"

#include <algorithm>
#include <string>

namespace {

// A stored rectangle may hold any int32; its coordinates are kept within the
// widget sizes Qt knows, so that turning them over and taking widths cannot overflow.
int withinScreenRange(std::int64_t coordinate)
{
    constexpr std::int64_t farthest = 16777215;
    return static_cast<int>(std::clamp(coordinate, -farthest, farthest));
}

// The subtraction is done in 64 bits: 768 minus the lowest int32 is 2147484416, too large for an
// int, and is then cut to 16777215.
int flipped(int desktopHeight, std::int32_t y) { return withinScreenRange(std::int64_t(desktopHeight) - y); }

unsigned char byteAt(const IString& record, unsigned long offset)
{
    // Plain char may be signed; without the cast a byte of 200 could come out as -56.
    return static_cast<unsigned char>(record.c_str()[offset]);
}

}  // namespace

IString colorRecord(const IColor& color)
{
    std::string bytes(colorRecordLength, '\0');
    bytes[4] = static_cast<char>(color.redMix());
    bytes[5] = static_cast<char>(color.greenMix());
    bytes[6] = static_cast<char>(color.blueMix());
    // The size is passed because the record contains zero bytes, which would end a C string.
    return IString(bytes.data(), bytes.size());
}

IColor colorOfRecord(const IString& record) { return IColor(byteAt(record, 4), byteAt(record, 5), byteAt(record, 6)); }

IString frameRectRecord(const IRectangle& frame, int desktopHeight)
{
    // The order is left, bottom, right, top. On a desktop 768 high, a top of 100 and a bottom of
    // 500 are stored as 668 and 268, and flipping them again gives 100 and 500.
    return littleEndianBytes(frame.left()) + littleEndianBytes(flipped(desktopHeight, frame.bottom()))
           + littleEndianBytes(frame.right()) + littleEndianBytes(flipped(desktopHeight, frame.top()));
}

IRectangle frameRectOfRecord(const IString& record, int desktopHeight)
{
    const std::int32_t left = littleEndianInt32(record, 0);
    const std::int32_t bottom = littleEndianInt32(record, 4);
    const std::int32_t right = littleEndianInt32(record, 8);
    const std::int32_t top = littleEndianInt32(record, 12);
    return IRectangle(withinScreenRange(left), flipped(desktopHeight, top), withinScreenRange(right),
                      flipped(desktopHeight, bottom));
}

FramePlacement saneFramePlacement(const IRectangle& stored, const IRectangle& firstStart, const IRectangle& desktop)
{
    // Empty, reversed and oversized rectangles fail. A stored width of 1400 on a desktop 1024
    // wide, for example, makes the frame take the first-start size at the stored corner.
    const bool sizeFits = stored.width() > 0 && stored.height() > 0 && stored.width() <= desktop.width()
                          && stored.height() <= desktop.height();
    const IRectangle& size = sizeFits ? stored : firstStart;
    const IRectangle frame(stored.left(), stored.top(), stored.left() + size.width(), stored.top() + size.height());
    // Any overlap is enough, but touching is not: a frame whose left edge equals the desktop's
    // right edge is off it.
    const bool onDesktop = frame.left() < desktop.right() && frame.right() > desktop.left()
                           && frame.top() < desktop.bottom() && frame.bottom() > desktop.top();
    return {frame, sizeFits, onDesktop};
}

IString toolBarLocationRecord(int location)
{
    const char byte = static_cast<char>(location);
    return IString(&byte, 1);
}

int toolBarLocationOfRecord(const IString& record) { return byteAt(record, 0); }
