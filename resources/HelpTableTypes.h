#pragma once
// The help tables among the program's own resources. A help table gives each
// window its help subtable and its extended-help panel; a help subtable gives
// the help panel of each item (menu item, submenu) of that window.

#include <cstdint>
#include <vector>

struct HelpTableEntry {
    std::uint16_t windowId;
    std::uint16_t subtableId;
    std::uint16_t extendedHelpPanel;
};

struct HelpTable {
    std::uint16_t id;
    std::vector<HelpTableEntry> entries;
};

struct HelpSubtableEntry {
    std::uint16_t itemId;
    std::uint16_t panel;
};

struct HelpSubtable {
    std::uint16_t id;
    std::vector<HelpSubtableEntry> entries;
};
