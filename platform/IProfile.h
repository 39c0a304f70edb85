#pragma once
// A profile file of keyed values grouped by application name. Each value is
// a string of raw bytes; integers are stored as their four little-endian
// bytes. Every write replaces the whole file at once, so a failed write
// leaves the earlier file as it was.

#include "platform/IBase.h"
#include "platform/IString.h"

#include <cstdint>
#include <memory>
#include <string>

class QSettings;

class IProfile : public IBase {
public:
    // Opens the profile of that file name, creating the file when it does not
    // exist. Throws IAccessError when it cannot be opened or created, or when
    // the name is taken by something other than a file (a folder, a pipe).
    explicit IProfile(const char* fileName);
    IProfile(const IProfile&) = delete;
    IProfile& operator=(const IProfile&) = delete;
    ~IProfile();

    // Used by every operation that is given no application name.
    IProfile& setDefaultApplicationName(const char* applicationName);

    // Whether the file reads as a profile. One of other bytes yields no values
    // and refuses every write.
    Boolean isValid() const;
    // Replaces the file at once by a profile without values. Throws
    // IAccessError when it cannot be written; the file then stays as it was.
    IProfile& removeAll();

    // Store the value, replacing an earlier one. Throw IAccessError when the
    // file cannot be written.
    IProfile& addOrReplaceElementWithKey(const char* key, const IString& data, const char* applicationName = nullptr);
    IProfile& addOrReplaceElementWithKey(const char* key, long value, const char* applicationName = nullptr);

    // The stored bytes. Throws IAccessError when the key does not exist.
    IString elementWithKey(const char* key, const char* applicationName = nullptr) const;
    // The first length bytes. Throws IAccessError when the key does not exist
    // or its value is shorter.
    IString elementOfLengthWithKey(const char* key, unsigned long length, const char* applicationName = nullptr) const;
    // The first four bytes as a little-endian integer; throws as above.
    std::int32_t integerWithKey(const char* key, const char* applicationName = nullptr) const;

private:
    void openSettings();
    std::string path(const char* key, const char* applicationName) const;
    void write(const char* key, const IString& data, const char* applicationName);

    std::string fileName_;
    std::string defaultApplicationName_;
    std::unique_ptr<QSettings> settings_;
};
