#pragma once
// Files replaced whole: the bytes go to a temporary file that takes the old
// file's place only when every byte is written.

#include <QByteArray>
#include <QString>

#include <optional>

// False when the file cannot be written; an earlier file then stays as it was.
// Where failure is given, it receives why.
bool writeWholeFile(const QString& fileName, const QByteArray& bytes, QString* failure = nullptr);
// The bytes of a regular file, or nothing when it is none or cannot be read.
// Anything else (a named pipe) is never opened, so reading cannot wait.
std::optional<QByteArray> wholeFileBytes(const QString& fileName);
