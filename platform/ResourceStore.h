#pragma once
// Lookup of the program's own resources by id. The tables are defined in
// resources/ and linked into the program; an id without a resource gives nullptr.

#include "resources/HelpTableTypes.h"
#include "resources/ResourceTypes.h"

#include <cstdint>

const MenuTemplate* findMenuResource(std::uint32_t id);
const AcceleratorTable* findAcceleratorResource(std::uint32_t id);
const char* findStringResource(std::uint32_t id);
const DialogTemplate* findDialogResource(std::uint32_t id);
const PixmapResource* findPixmapResource(std::uint32_t id);  // bitmaps and the icon
const HelpTable* findHelpTableResource(std::uint32_t id);
const HelpSubtable* findHelpSubtableResource(std::uint32_t id);
