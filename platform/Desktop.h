#pragma once

// The height in pixels of the desktop that all screens make together.
int desktopHeight();
