#pragma once
// Files replaced whole: the bytes go to a temporary file that takes the old
// file's place only when every byte is written.

#include <QByteArray>
#include <QString>

#include <optional>

// False when the file cannot be written; an earlier file then stays as it was.
bool writeWholeFile(const QString& fileName, const QByteArray& bytes);
// The file's bytes, or nothing when it cannot be read.
std::optional<QByteArray> wholeFileBytes(const QString& fileName);
