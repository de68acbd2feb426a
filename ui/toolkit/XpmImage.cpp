/*
 * Turns the lines of an XPM picture into ARGB pixels. The first line gives the sizes, the next
 * ones fill a palette from key characters to colours, and the rows after them are looked up in it
 * key by key. Nothing is repaired: a malformed line, an unreadable colour or a key missing from
 * the palette yields no picture at all.
 */
#include "ui/toolkit/XpmImage.h"

#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace toolkit {

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;

// "#FF8000" becomes 0xFFFF8000; "None" becomes 0, whose alpha makes the pixel transparent. Other
// colour names are refused.
std::optional<std::uint32_t> ParseColour(std::string_view colourText)
{
    if (colourText == "None" || colourText == "none")
        return 0u;
    if (colourText.size() != 7 || colourText[0] != '#')
        return std::nullopt;
    std::uint32_t rgb = 0;
    for (char c : colourText.substr(1)) {
        int digit = c >= '0' && c <= '9' ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return Opaque | rgb;
}

} // namespace

std::optional<TIconImage> DecodeXpm(const char* const* lines, int lineCount)
{
    if (lineCount < 1)
        return std::nullopt;
    std::istringstream header(lines[0]);
    int width = 0, height = 0, colours = 0, perPixel = 0;
    // A header of "16 16 2 1" needs at least 1 + 2 + 16 = 19 lines, so the loops below find every
    // line they read.
    if (!(header >> width >> height >> colours >> perPixel) || width <= 0 || height <= 0 || colours <= 0
        || perPixel <= 0 || lineCount < 1 + colours + height)
        return std::nullopt;

    std::map<std::string, std::uint32_t, std::less<>> palette;
    for (int i = 1; i <= colours; ++i) {
        std::string_view line = lines[i];
        if (line.size() < static_cast<std::size_t>(perPixel) + 4)
            return std::nullopt;
        // The key is cut off by length first, since a space may be one of its characters and the
        // stream would skip it.
        std::istringstream rest{std::string(line.substr(perPixel))};
        std::string key, colourText;
        if (!(rest >> key >> colourText) || key != "c")
            return std::nullopt;
        std::optional<std::uint32_t> colour = ParseColour(colourText);
        if (!colour)
            return std::nullopt;
        palette.emplace(std::string(line.substr(0, perPixel)), *colour);
    }

    TIconImage image{width, height, {}};
    image.Pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        std::string_view row = lines[1 + colours + y];
        // The exact length keeps each key inside its row: at 2 characters per pixel, pixel 3 is
        // characters 6 and 7.
        if (row.size() != static_cast<std::size_t>(width) * perPixel)
            return std::nullopt;
        for (int x = 0; x < width; ++x) {
            auto found = palette.find(row.substr(static_cast<std::size_t>(x) * perPixel, perPixel));
            if (found == palette.end())
                return std::nullopt;
            image.Pixels.push_back(found->second);
        }
    }
    return image;
}

} // namespace toolkit
