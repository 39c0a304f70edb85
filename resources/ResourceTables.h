#pragma once
// The resource tables bound into the program, one file each.

#include "resources/HelpTableTypes.h"
#include "resources/ResourceTypes.h"

#include <vector>

const std::vector<MenuTemplate>& menuTables();
const std::vector<AcceleratorTable>& acceleratorTables();
const std::vector<StringEntry>& stringTable();
const std::vector<DialogTemplate>& dialogTemplates();
const std::vector<PixmapResource>& pixmapTable();
const std::vector<HelpTable>& helpTables();
const std::vector<HelpSubtable>& helpSubtables();
