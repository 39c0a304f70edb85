#pragma once

#include "platform/IRectangle.h"

// The height in pixels of the desktop that all screens make together.
int desktopHeight();
// The part of that desktop that windows may take (without panels and docks),
// in Qt coordinates; empty without a screen.
IRectangle availableDesktop();
