// The input is the bytes of a TOLVANIX.INI file. Each of the ten settings is
// read as the settings load reads it; only the profile's own exception may
// come out. Every value read must survive being written to a new profile and
// read again.

#include "app/settings_profile.h"
#include "platform/IException.h"
#include "platform/IProfile.h"
#include "platform/LittleEndian.h"
#include "tests/fuzz/require.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// Each reader takes the value as the settings load does and decodes it.
using Reader = IString (*)(const IProfile& profile, const char* key);

IString colorValue(const IProfile& profile, const char* key)
{
    const IString value = profile.elementOfLengthWithKey(key, colorRecordLength);
    colorOfRecord(value);
    return value;
}

IString frameValue(const IProfile& profile, const char* key)
{
    const IString value = profile.elementOfLengthWithKey(key, frameRectRecordLength);
    frameRectOfRecord(value, 768);
    return value;
}

IString wholeValue(const IProfile& profile, const char* key) { return profile.elementWithKey(key); }

IString integerValue(const IProfile& profile, const char* key)
{
    return littleEndianBytes(profile.integerWithKey(key));
}

IString locationValue(const IProfile& profile, const char* key)
{
    const IString value = profile.elementOfLengthWithKey(key, toolBarLocationRecordLength);
    toolBarLocationOfRecord(value);
    return value;
}

struct Setting {
    const char* key;
    Reader read;
};

constexpr Setting settings[] = {
    {"BackgroundColor", colorValue},      {"ForegroundColor", colorValue}, {"Uses360DegSystem", integerValue},
    {"UsesMultithreading", integerValue}, {"FrameRect", frameValue},       {"FontName", wholeValue},
    {"FontSize", integerValue},           {"FontIsItalic", integerValue},  {"FontIsBold", integerValue},
    {"ToolBarLocation", locationValue},
};

// The profile's file cache could answer for an earlier file of the same name
// and size, so every file read or written gets a name of its own; full names,
// as the fuzzer keeps its corpus relative to the current directory.
QTemporaryDir* directory = nullptr;

QByteArray newFileName()
{
    static unsigned long files = 0;
    return directory->filePath(QString::number(++files) + ".INI").toLocal8Bit();
}

void requireRewritable(const Setting& setting, const IString& value)
{
    const QByteArray fileName = newFileName();
    IProfile copy(fileName.constData());
    copy.setDefaultApplicationName(profileApplicationName);
    copy.addOrReplaceElementWithKey(setting.key, value);
    require(setting.read(copy, setting.key) == value, "a value read is written back as it was");
    QFile::remove(QString::fromLocal8Bit(fileName));
}

void readEverySetting(const char* fileName)
{
    IProfile profile(fileName);
    profile.setDefaultApplicationName(profileApplicationName);
    for (const Setting& setting : settings) {
        try {
            requireRewritable(setting, setting.read(profile, setting.key));
        } catch (IException&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    directory = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray fileName = newFileName();
    QFile file(QString::fromLocal8Bit(fileName));
    require(file.open(QIODevice::WriteOnly), "the input can be written");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    try {
        readEverySetting(fileName.constData());
    } catch (IException&) {
    }
    file.remove();
    return 0;
}
