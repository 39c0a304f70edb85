#pragma once
// Which entry of an accelerator table a key press matches. A character entry
// matches the character the key produces, case-sensitively, with exactly its
// Ctrl and Alt; a virtual-key entry matches the key with exactly its modifiers.

#include "resources/ResourceTypes.h"

class QKeyEvent;

const AcceleratorEntry* matchingAccelerator(const AcceleratorTable& table, const QKeyEvent& key);
