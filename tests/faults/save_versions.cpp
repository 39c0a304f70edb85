/*
 * Builds the numbered lines that mark a version, and the file bytes expected of them: CR LF line
 * ends and a closing 0x1A.
 */
#include "tests/faults/save_versions.h"

QByteArray sessionText(int version)
{
    QByteArray text;
    for (int line = 0; line < 20000; ++line)
        text += "version " + QByteArray::number(version) + ", line " + QByteArray::number(line) + "\n";
    return text;
}

QByteArray sessionFile(int version) { return sessionText(version).replace("\n", "\r\n") + '\x1a'; }
