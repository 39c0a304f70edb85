#include "platform/IProfile.h"

#include "platform/IAccessError.h"
#include "platform/LittleEndian.h"
#include "platform/WholeFile.h"

#include <QByteArray>
#include <QStringList>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace {

IAccessError profileError(const std::string& fileName, const std::string& what)
{
    return IAccessError(IString((fileName + ": " + what).c_str()));
}

// A copy of the file in the directory, or nothing. QSettings caches what it
// has read of a file, so only a copy under a new name is read afresh.
std::optional<QString> copyOf(const QString& fileName, const QTemporaryDir& directory)
{
    const QString copyName = directory.filePath("copy");
    if (!directory.isValid() || !QFile::copy(fileName, copyName))
        return {};
    return copyName;
}

// QSettings puts a file that a full disk cut short in place of the old one and
// reports no error. A copy read afresh shows whether the file holds every value.
bool holdsEveryValue(const QSettings& settings)
{
    const QTemporaryDir directory;
    const std::optional<QString> copyName = copyOf(settings.fileName(), directory);
    if (!copyName)
        return false;
    const QSettings copy(*copyName, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    return copy.allKeys().size() == keys.size() && std::all_of(keys.begin(), keys.end(), [&](const QString& key) {
               return copy.value(key) == settings.value(key);
           });
}

// Where no copy can be made the file counts as a profile, so that a full
// temporary folder never makes a good profile look like one to replace.
bool readsAsProfile(const QString& fileName)
{
    const QTemporaryDir directory;
    const std::optional<QString> copyName = copyOf(fileName, directory);
    if (!copyName)
        return true;
    const QSettings copy(*copyName, QSettings::IniFormat);
    copy.allKeys();
    return copy.status() != QSettings::FormatError;
}

}  // namespace

IProfile::IProfile(const char* fileName) : fileName_(fileName)
{
    QFile file(QString::fromLocal8Bit(fileName));
    const QFileInfo info(file);
    // Reading a named pipe would wait for a writer.
    if (info.exists() && !info.isFile())
        throw profileError(fileName_, "the profile cannot be opened");
    if (!info.exists() && !file.open(QIODevice::WriteOnly))
        throw profileError(fileName_, "the profile cannot be created");
    file.close();
    openSettings();
}

void IProfile::openSettings()
{
    settings_ = std::make_unique<QSettings>(QString::fromLocal8Bit(fileName_.c_str()), QSettings::IniFormat);
    if (settings_->status() != QSettings::NoError)
        throw profileError(fileName_, "the profile cannot be opened");
}

IProfile::~IProfile() = default;

IProfile& IProfile::setDefaultApplicationName(const char* applicationName)
{
    defaultApplicationName_ = applicationName;
    return *this;
}

IBase::Boolean IProfile::isValid() const { return readsAsProfile(settings_->fileName()); }

IProfile& IProfile::removeAll()
{
    if (!writeWholeFile(settings_->fileName(), QByteArray()))
        throw profileError(fileName_, "the profile cannot be replaced");
    // The values read from the file before are cached with the object.
    settings_.reset();
    openSettings();
    return *this;
}

IProfile& IProfile::addOrReplaceElementWithKey(const char* key, const IString& data, const char* applicationName)
{
    write(key, data, applicationName);
    return *this;
}

IProfile& IProfile::addOrReplaceElementWithKey(const char* key, long value, const char* applicationName)
{
    write(key, littleEndianBytes(static_cast<std::int32_t>(value)), applicationName);
    return *this;
}

IString IProfile::elementWithKey(const char* key, const char* applicationName) const
{
    const QVariant value = settings_->value(QString::fromStdString(path(key, applicationName)));
    if (!value.isValid())
        throw profileError(fileName_, std::string("no value for the key \"") + key + "\"");
    const QByteArray bytes = value.toByteArray();
    return IString(bytes.constData(), static_cast<unsigned long>(bytes.size()));
}

IString IProfile::elementOfLengthWithKey(const char* key, unsigned long length, const char* applicationName) const
{
    const IString value = elementWithKey(key, applicationName);
    if (value.length() < length)
        throw profileError(fileName_, std::string("the value of the key \"") + key + "\" is too short");
    return value.subString(1, length);
}

std::int32_t IProfile::integerWithKey(const char* key, const char* applicationName) const
{
    return littleEndianInt32(elementOfLengthWithKey(key, 4, applicationName));
}

std::string IProfile::path(const char* key, const char* applicationName) const
{
    return (applicationName ? std::string(applicationName) : defaultApplicationName_) + "/" + key;
}

void IProfile::write(const char* key, const IString& data, const char* applicationName)
{
    const std::optional<QByteArray> before = wholeFileBytes(settings_->fileName());
    settings_->setValue(QString::fromStdString(path(key, applicationName)),
                        QByteArray(data.c_str(), static_cast<qsizetype>(data.length())));
    settings_->sync();
    if (settings_->status() == QSettings::NoError && holdsEveryValue(*settings_))
        return;
    if (before)
        writeWholeFile(settings_->fileName(), *before);
    throw profileError(fileName_, std::string("the key \"") + key + "\" cannot be written");
}
