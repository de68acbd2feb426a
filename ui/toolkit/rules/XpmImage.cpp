/*
 * Decodes XPM lines into 32-bit pixels. The header's four numbers fix how many lines must follow
 * and how many characters stand for a pixel; the colour lines then fill a palette, in which each
 * piece of a pixel row is looked up. The first malformed part ends the decoding with nothing, so a
 * caller does not get a partial picture.
 */
#include "ui/toolkit/rules/XpmImage.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <string_view>

namespace toolkit {

namespace {

// Alpha sits in the top byte, red, green and blue below it; a transparent pixel is 0 throughout.
constexpr std::uint32_t Opaque = 0xFF000000u;

// Splits off the next word (text up to white space); empty at the end. No streams: they would
// bring the whole of the library's locale machinery into the small web module.
std::string_view NextWord(std::string_view& text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    // A word that runs to the end of the text has no blank behind it; min turns the resulting npos
    // into the text's size.
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

bool ReadNumber(std::string_view& text, int& number)
{
    std::string_view word = NextWord(text);
    // from_chars stops at the first character that is no digit, so the end is compared too: "16x"
    // is refused rather than read as 16.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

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
        // #FF8000 adds up to 0xFF8000 and is returned as 0xFFFF8000.
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return Opaque | rgb;
}

} // namespace

std::optional<TIconImage> DecodeXpm(const char* const* lines, int lineCount)
{
    if (lineCount < 1)
        return std::nullopt;
    std::string_view header = lines[0];
    int width = 0, height = 0, colours = 0, perPixel = 0;
    // The header line, the colour lines and the rows must all be there: 16 colours and 32 rows
    // need 49 lines. Lines beyond that are ignored.
    if (!ReadNumber(header, width) || !ReadNumber(header, height) || !ReadNumber(header, colours)
        || !ReadNumber(header, perPixel) || width <= 0 || height <= 0 || colours <= 0
        || perPixel <= 0 || lineCount < 1 + colours + height)
        return std::nullopt;

    // The transparent comparator std::less<> lets find take a string_view, which spares building a
    // string for every pixel.
    std::map<std::string, std::uint32_t, std::less<>> palette;
    for (int i = 1; i <= colours; ++i) {
        std::string_view line = lines[i];
        // Room for the pixel characters, " c " and at least one character of colour; it also keeps
        // the substr below within the line.
        if (line.size() < static_cast<std::size_t>(perPixel) + 4)
            return std::nullopt;
        // The pixel characters are cut off by count, not read as a word, because a blank may be
        // one of them.
        std::string_view rest = line.substr(perPixel);
        std::string_view key = NextWord(rest);
        std::string_view colourText = NextWord(rest);
        // The colour entry has to come first on the line; words after its value are not looked at.
        if (key != "c" || colourText.empty())
            return std::nullopt;
        std::optional<std::uint32_t> colour = ParseColour(colourText);
        if (!colour)
            return std::nullopt;
        // When two lines define the same characters, emplace keeps the first colour.
        palette.emplace(std::string(line.substr(0, perPixel)), *colour);
    }

    TIconImage image{width, height, {}};
    image.Pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        std::string_view row = lines[1 + colours + y];
        // An exact match is needed, so that every substr below yields a full key: 16 pixels of 2
        // characters take 32.
        if (row.size() != static_cast<std::size_t>(width) * perPixel)
            return std::nullopt;
        for (int x = 0; x < width; ++x) {
            auto found = palette.find(row.substr(static_cast<std::size_t>(x) * perPixel, perPixel));
            if (found == palette.end())
                return std::nullopt;
            // Pixels go in row by row from the top, so the one at x, y ends up at index y * width
            // + x.
            image.Pixels.push_back(found->second);
        }
    }
    return image;
}

} // namespace toolkit
