/*
 * Checks that text beyond ASCII survives the way to disk and back, and how the reader treats the
 * last byte and older files. The bytes expected on disk are UTF-8 with CR LF line ends and a
 * closing 0x1A.
 */
#include "platform/CrLfTextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CrLfTextFile, TextBeyondAsciiIsWrittenAsUtf8AndReadBack)
{
    const QString text = QString::fromUtf8("\xCF\x80/2\n");
    const QByteArray bytes = "\xCF\x80/2\r\n\x1A";
    const QTemporaryDir directory;
    const QString path = directory.filePath("LastSess");
    ASSERT_TRUE(writeCrLfTextFile(path, crLfTextBytes(text)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares the raw bytes first, so that an error made alike by writer and reader cannot cancel
    // itself out.
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(textOfCrLfFile(bytes), text);
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files), QStringList{"LastSess"}) << "no temporary file is left";
}

TEST(CrLfTextFile, ReaderTakesEveryByteButTheLast)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"end mark dropped", "a\r\nb\x1A", "a\nb"},
        {"no end mark: the last character goes", "ab", "a"},
        {"older file in code page 850",
         "\x81"
         "ber 5\xF8\x1A",
         QString::fromUtf8("\xC3\xBC"
                           "ber 5\xC2\xB0")},
        {"only the end mark", "\x1A", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textOfCrLfFile(c.bytes), c.text);
    }
}

TEST(CrLfTextFile, AFileThatCannotBeWrittenReportsFalse)
{
    const QTemporaryDir directory;
    // The parent directory does not exist, so the write must fail and say so by its result.
    EXPECT_FALSE(writeCrLfTextFile(directory.filePath("missing/LastSess"), "a"));
}
