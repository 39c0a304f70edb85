#pragma once
// A tool-bar bitmap or icon as read back from its XPM lines.

#include <string>
#include <vector>

struct XpmImage {
    int width = 0;
    int height = 0;
    int colours = 0;
    int charsPerPixel = 0;
    bool hasHotSpot = false;
    int hotSpotX = 0;
    int hotSpotY = 0;
    std::vector<std::string> keys;
    std::vector<std::string> colourValues;
    std::vector<std::string> rows;
};

// Reads the header, the colour table and the pixel rows the header announces;
// returns an error text, empty when the picture is well formed.
std::string parseXpm(const char* const* xpm, XpmImage& image);
