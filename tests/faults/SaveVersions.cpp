/*
 * Makes repeatable save data whose 20000 session lines each name their version, so that a mixture
 * of two saves cannot pass for either.
 */
#include "tests/faults/SaveVersions.h"

#include <random>

QByteArray sessionText(int version)
{
    QByteArray text;
    for (int line = 0; line < 20000; ++line)
        text += "version " + QByteArray::number(version) + ", line " + QByteArray::number(line) + "\n";
    return text;
}

QByteArray sessionFile(int version) { return sessionText(version).replace("\n", "\r\n") + '\x1a'; }

QByteArray garbageProfile()
{
    // The fixed seed gives the same bytes on every call.
    std::mt19937 random(12);
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += char(random());
    return bytes;
}
