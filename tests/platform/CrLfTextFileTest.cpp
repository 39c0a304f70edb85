/*
 * Checks the CRLF text file functions in both directions: text goes through crLfTextBytes and
 * writeCrLfTextFile to disk, and textOfCrLfFile turns the bytes back into text. On disk each line
 * feed becomes CR LF, and one byte 0x1A closes the file. The reader drops the last byte whatever
 * it is.
 */
#include "platform/CrLfTextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CrLfTextFile, TextIsWrittenAsUtf8WithCrLfAndTheEndMark)
{
    struct Case {
        const char* name;
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"one line", "2+3 = 5", "2+3 = 5\x1A"},
        {"two lines", "a\nb", "a\r\nb\x1A"},
        {"empty last line", "a\n", "a\r\n\x1A"},
        {"beyond ASCII", QString::fromUtf8("\xCF\x80/2"), "\xCF\x80/2\x1A"},
    };
    // The rows share one path, so from the second row on the write also has to replace an existing
    // file.
    const QTemporaryDir directory;
    const QString path = directory.filePath("LastSess");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeCrLfTextFile(path, crLfTextBytes(c.text)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes);
        EXPECT_EQ(textOfCrLfFile(c.bytes), c.text);
    }
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files), QStringList{"LastSess"}) << "no temporary file is left";
}

TEST(CrLfTextFile, ReaderTakesEveryByteButTheLast)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    // The literal is split after \x81 because b and e are hex digits and would otherwise be read
    // as part of the escape.
    const Case cases[] = {
        {"end mark dropped", "a\r\nb\x1A", "a\nb"},
        {"no end mark: the last character goes", "ab", "a"},
        {"older file in code page 850", "\x81" "ber 5\xF8\x1A", QString::fromUtf8("\xC3\xBC" "ber 5\xC2\xB0")},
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
    // The directory "missing" is never created, so there is no place for the file.
    EXPECT_FALSE(writeCrLfTextFile(directory.filePath("missing/LastSess"), "a"));
}
