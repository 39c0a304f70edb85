#pragma once
// Lookups over the main window's menu and accelerator table that several tests share.

#include "resources/ResourceTypes.h"

#include <vector>

// Every item of the main menu bar and of its submenus, separators included.
std::vector<const MenuItemTemplate*> mainMenuItems();

struct KeyPress {
    AcceleratorKind kind;
    char character;
    VirtualKey key;
    unsigned modifiers;
};

KeyPress characterPress(char character, unsigned modifiers);
KeyPress virtualKeyPress(VirtualKey key, unsigned modifiers);
KeyPress pressOf(const AcceleratorEntry& entry);

// The entries of the main accelerator table that the key press matches.
std::vector<const AcceleratorEntry*> acceleratorsMatching(const KeyPress& press);

bool producedByKey(std::uint16_t id);
