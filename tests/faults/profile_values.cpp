/*
 * Reads a settings file back as raw bytes, one entry per key, and checks such a reading against
 * those from before and after a save; an absent key is kept apart from an empty value.
 */
#include "tests/faults/profile_values.h"

#include <QSettings>

ProfileValues profileValues(const QString& fileName)
{
    const QSettings profile(fileName, QSettings::IniFormat);
    ProfileValues values;
    for (const char* key : profileKeys) {
        const QVariant value = profile.value(QString("Tolvanix/") + key);
        values.push_back(value.isValid() ? std::optional(value.toByteArray()) : std::nullopt);
    }
    return values;
}

bool oldOrNewByKeys(const ProfileValues& stored, const ProfileValues& old, const ProfileValues& saved)
{
    // newKeys runs up to and including the size, so an untouched file (0) and a finished save
    // (all) both match. old and saved need at least as many entries as stored.
    for (std::size_t newKeys = 0; newKeys <= stored.size(); ++newKeys) {
        bool matches = true;
        for (std::size_t k = 0; k < stored.size() && matches; ++k)
            matches = stored[k] == (k < newKeys ? saved[k] : old[k]);
        if (matches)
            return true;
    }
    return false;
}
