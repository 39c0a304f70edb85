#pragma once
// A text file with CR LF line ends and one end-mark byte 0x1A behind the
// text. It is written as UTF-8 through a temporary file that replaces the
// old one only when complete. A reader takes every byte but the last as the
// text; bytes that are no valid UTF-8 (files of older programs) are read as
// code page 850, or as Latin-1 where Qt offers no such converter.

#include <QByteArray>
#include <QString>

QByteArray crLfTextBytes(const QString& text);  // without the end mark
QString textOfCrLfFile(const QByteArray& fileBytes);

// False when the file cannot be written; an earlier file then stays as it was.
// Where failure is given, it receives why.
bool writeCrLfTextFile(const QString& fileName, const QByteArray& textBytes, QString* failure = nullptr);
