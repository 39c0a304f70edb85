/*
 * Converts between text with bare line feeds and the bytes of a CR LF file. crLfTextBytes prepares
 * the bytes that writeCrLfTextFile ends with the mark; textOfCrLfFile drops the last byte, decodes
 * the rest and restores the line feeds.
 */
#include "platform/CrLfTextFile.h"
#include "platform/WholeFile.h"

#include <QStringDecoder>

namespace {

constexpr char endMark = '\x1A';

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    // The decoder knows of invalid bytes only after decoding, so this test must follow it.
    if (!utf8.hasError())
        return text;
    QStringDecoder codePage850("IBM850");
    if (codePage850.isValid())
        return codePage850.decode(bytes);
    return QString::fromLatin1(bytes);
}

}  // namespace

QByteArray crLfTextBytes(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('\n', "\r\n");
    return bytes;
}

QString textOfCrLfFile(const QByteArray& fileBytes)
{
    QString text = decodeText(fileBytes.left(fileBytes.size() - 1));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

bool writeCrLfTextFile(const QString& fileName, const QByteArray& textBytes, QString* failure)
{
    return writeWholeFile(fileName, textBytes + endMark, failure);
}
