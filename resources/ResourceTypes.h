#pragma once
// The shapes of the program's own resources, as plain data. The loaders of
// platform/ find them by id and turn them into Qt objects.

#include <cstdint>
#include <vector>

enum class MenuItemKind { submenu, command, systemCommand, separator };

// Texts keep the stored form: "~" marks the mnemonic, "\t" starts the key hint.
struct MenuItemTemplate {
    MenuItemKind kind;
    std::uint16_t id;
    const char* text;
    std::vector<MenuItemTemplate> items;  // only for submenus
};

struct MenuTemplate {
    std::uint16_t id;
    std::vector<MenuItemTemplate> items;
};

enum class AcceleratorKind { character, virtualKey };
enum class VirtualKey { none, f3, f4, f9, del, insert, backspace, left, right, up };

enum AcceleratorModifier : unsigned {
    modifierNone = 0,
    modifierShift = 1,
    modifierCtrl = 2,
    modifierAlt = 4,
};

struct AcceleratorEntry {
    AcceleratorKind kind;
    char character;      // for character entries, matched case-sensitively
    VirtualKey key;      // for virtual-key entries
    unsigned modifiers;  // AcceleratorModifier bits
    std::uint16_t id;
    bool systemCommand;  // true: sends the system command id instead of a command
};

struct AcceleratorTable {
    std::uint16_t id;
    std::vector<AcceleratorEntry> entries;
};

struct StringEntry {
    std::uint32_t id;
    const char* text;
};

enum class ControlKind { groupBox, entryField, staticText, pushButton, checkBox, icon };
enum class TextAlignment { left, centre, right };

enum ControlStyle : unsigned {
    styleNone = 0,
    styleTabStop = 1,
    styleGroup = 2,
    styleDefaultButton = 4,
    styleVerticalCentre = 8,
};

// Positions and sizes in dialog units; y counts upward from the lower-left corner.
struct ControlTemplate {
    std::uint16_t id;
    ControlKind kind;
    const char* text;  // for icons: unused, see iconId
    int x, y, width, height;
    unsigned style;  // ControlStyle bits
    TextAlignment alignment;
    std::uint16_t iconId;  // icon controls only
};

struct DialogTemplate {
    std::uint16_t id;
    const char* title;
    int x, y, width, height;
    std::vector<ControlTemplate> controls;  // creation and tab order
};

// A bitmap or icon as XPM lines.
struct PixmapResource {
    std::uint16_t id;
    const char* const* xpm;
};
