/*
 * Fills 3000 bytes from a fixed-seed generator, whose sequence the standard defines.
 */
#include "tests/support/garbage_profile.h"

#include <random>

QByteArray garbageProfile()
{
    std::mt19937 random(12);
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += char(random());
    return bytes;
}
