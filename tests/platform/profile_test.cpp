#include "platform/IAccessError.h"
#include "platform/IProfile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

class ProfileFixture : public testing::Test {
protected:
    QTemporaryDir directory;
    const std::string path = directory.filePath("TOLVANIX.INI").toStdString();

    std::string bytes(const IString& value) const { return std::string(value.c_str(), value.length()); }
};

}  // namespace

TEST_F(ProfileFixture, OpeningCreatesTheFile)
{
    IProfile profile(path.c_str());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(ProfileFixture, OpeningInADirectoryThatIsNotThereFails)
{
    const std::string nowhere = directory.filePath("missing/TOLVANIX.INI").toStdString();
    EXPECT_THROW(IProfile profile(nowhere.c_str()), IAccessError);
}

TEST_F(ProfileFixture, ValuesComeBackAsTheirExactBytes)
{
    struct Case {
        const char* name;
        std::string value;
    };
    const Case cases[] = {
        {"text", "DejaVu Sans"},
        {"embedded zero bytes", std::string("\0\0\0\0\xFF\x80\x01\0", 8)},
        {"empty", ""},
        {"high bytes", "\xE9\xFC\x1A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            IProfile profile(path.c_str());
            profile.setDefaultApplicationName("Tolvanix");
            profile.addOrReplaceElementWithKey("Key", IString(c.value.data(), c.value.size()));
        }
        const IProfile reopened(path.c_str());
        EXPECT_EQ(bytes(reopened.elementWithKey("Key", "Tolvanix")), c.value);
    }
}

TEST_F(ProfileFixture, IntegersAreFourLittleEndianBytes)
{
    struct Case {
        long value;
        std::string stored;
    };
    const Case cases[] = {
        {12, std::string("\x0C\0\0\0", 4)},
        {32, std::string("\x20\0\0\0", 4)},
        {0x01020304, "\x04\x03\x02\x01"},
        {-1, "\xFF\xFF\xFF\xFF"},
    };
    IProfile profile(path.c_str());
    profile.setDefaultApplicationName("Tolvanix");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        profile.addOrReplaceElementWithKey("FontSize", c.value);
        EXPECT_EQ(bytes(profile.elementWithKey("FontSize")), c.stored);
        EXPECT_EQ(profile.integerWithKey("FontSize"), c.value);
    }
}

TEST_F(ProfileFixture, MissingOrShortValuesFail)
{
    IProfile profile(path.c_str());
    profile.setDefaultApplicationName("Tolvanix");
    profile.addOrReplaceElementWithKey("Short", IString("\x01\x02", 2));
    profile.addOrReplaceElementWithKey("Other", IString("abc"), "Elsewhere");

    EXPECT_THROW(profile.elementWithKey("Missing"), IAccessError);
    EXPECT_THROW(profile.elementWithKey("Other"), IAccessError) << "another application's key";
    EXPECT_THROW(profile.integerWithKey("Short"), IAccessError);
    EXPECT_THROW(profile.elementOfLengthWithKey("Short", 3), IAccessError);
    EXPECT_EQ(bytes(profile.elementOfLengthWithKey("Short", 1)), "\x01");
}

TEST_F(ProfileFixture, OtherKeysAreLeftAlone)
{
    {
        QSettings earlier(QString::fromStdString(path), QSettings::IniFormat);
        earlier.setValue("Tolvanix/Unknown", QByteArray("keep"));
    }
    IProfile profile(path.c_str());
    profile.setDefaultApplicationName("Tolvanix");
    profile.addOrReplaceElementWithKey("FontName", IString("Serif"));
    EXPECT_EQ(bytes(profile.elementWithKey("Unknown")), "keep");
}
