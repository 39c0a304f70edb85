#pragma once
// Builds a menu bar from a menu template. Every item and submenu carries its
// id (QAction::data()); system-command items are marked with the property
// "systemCommand". Key hints stay text: no item gets a Qt shortcut.

#include "resources/ResourceTypes.h"

class QMenuBar;

void buildMenuBar(const MenuTemplate& menu, QMenuBar& bar);
