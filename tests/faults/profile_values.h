#pragma once
// The ten settings of a TOLVANIX.INI as stored, in the order the save writes them.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

inline constexpr const char* profileKeys[] = {
    "BackgroundColor", "ForegroundColor", "Uses360DegSystem", "UsesMultithreading", "FrameRect",
    "FontName",        "FontSize",        "FontIsItalic",     "FontIsBold",         "ToolBarLocation"};

using ProfileValues = std::vector<std::optional<QByteArray>>;

ProfileValues profileValues(const QString& fileName);

// Whether the file is what a save that stopped after some key leaves: the first
// keys hold the new values, the others the old ones.
bool oldOrNewByKeys(const ProfileValues& stored, const ProfileValues& old, const ProfileValues& saved);
