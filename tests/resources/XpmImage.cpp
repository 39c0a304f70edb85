/*
 * Parses a picture in the order of its lines: header, colour table, pixel rows. Each stage relies
 * on the counts and keys that the stages before it have checked, and the first defect ends the
 * parse with a text, leaving the image partly filled.
 */
#include "tests/resources/XpmImage.h"

#include <algorithm>
#include <set>
#include <sstream>

std::string parseXpm(const char* const* xpm, XpmImage& image)
{
    std::istringstream header(xpm[0]);
    header >> image.width >> image.height >> image.colours >> image.charsPerPixel;
    if (!header || image.width <= 0 || image.height <= 0 || image.colours <= 0 || image.charsPerPixel <= 0)
        return "bad header";
    image.hasHotSpot = static_cast<bool>(header >> image.hotSpotX >> image.hotSpotY);
    const auto cpp = static_cast<std::size_t>(image.charsPerPixel);

    for (int i = 1; i <= image.colours; ++i) {
        const std::string line = xpm[i];
        // The key is cut off by its width, as it may itself contain spaces. A line no longer than
        // the key leaves nothing to read and is rejected.
        std::istringstream rest(line.size() > cpp ? line.substr(cpp) : "");
        std::string visual, value;
        if (!(rest >> visual >> value) || visual != "c")
            return "bad colour line " + line;
        image.keys.push_back(line.substr(0, cpp));
        image.colourValues.push_back(value);
    }
    if (std::set<std::string>(image.keys.begin(), image.keys.end()).size() != image.keys.size())
        return "colour key used twice";

    for (int y = 0; y < image.height; ++y) {
        const std::string row = xpm[1 + image.colours + y];
        if (row.size() != cpp * static_cast<std::size_t>(image.width))
            return "row " + std::to_string(y) + " has the wrong length";
        for (std::size_t x = 0; x < row.size(); x += cpp) {
            if (std::find(image.keys.begin(), image.keys.end(), row.substr(x, cpp)) == image.keys.end())
                return "row " + std::to_string(y) + " uses an undefined colour";
        }
        image.rows.push_back(row);
    }
    return {};
}
