#pragma once
// 32-bit integers as the four bytes of their little-endian form.

#include "platform/IString.h"

#include <cstdint>

inline IString littleEndianBytes(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    const char bytes[4] = {char(bits & 0xFF), char((bits >> 8) & 0xFF), char((bits >> 16) & 0xFF),
                           char((bits >> 24) & 0xFF)};
    return IString(bytes, 4);
}

// The integer in the four bytes from offset on; the caller makes sure they exist.
inline std::int32_t littleEndianInt32(const IString& bytes, unsigned long offset = 0)
{
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes.c_str()[offset + i]);
    return static_cast<std::int32_t>(bits);
}
