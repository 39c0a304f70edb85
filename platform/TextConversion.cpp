/*
 * Converts between 8-bit text and QString, and turns stored mnemonic marks into Qt's.
 */
#include "platform/TextConversion.h"

QString toQString(const IString& text) { return QString::fromLatin1(text.c_str(), qsizetype(text.length())); }

IString toIString(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return IString(bytes.constData(), static_cast<unsigned long>(bytes.size()));
}

QString storedText(const char* stored) { return QString::fromLatin1(stored ? stored : ""); }

QString mnemonicText(const char* stored)
{
    QString text = storedText(stored);
    // Ampersands are doubled first; in the other order the new mnemonic marks would be doubled
    // too. "~Cut & Paste" becomes "&Cut && Paste".
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    text.replace(QLatin1Char('~'), QLatin1Char('&'));
    return text;
}
