#pragma once
// The window font on Linux is a bitmap-only TrueType file with one strike (a set of glyph bitmaps
// drawn for one pixel size) per design density. A toolkit that registers such a file under its
// first strike only is given one copy per strike instead, and the window draws each font height
// with the strike that fits it, or else with an outline face: a bitmap is never stretched.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// One copy of the font file per bitmap strike, each naming only that strike (its EBLC table lists
// just it), in the file's order, with the strike's pixel height (ascent plus descent). Empty when
// the file is no TrueType font with bitmap strikes.
struct TBitmapStrike {
    int TextHeight;
    std::string FontFile;
};
std::vector<TBitmapStrike> SingleStrikeCopies(std::string_view fontFile);

// The text height (pixels) of the design font at an em size: 13/11 of it, as 11 px em gives 13 px,
// rounded to the nearest pixel. Also what an outline stand-in is sized to.
//   11 -> 13, 14 -> 17, 17 -> 20, 22 -> 26.
int DesignTextHeightOfEm(int emPixels);

// The strike to draw a font of the given em size (pixels) with: the strike within one pixel of
// the design's text height at that em, the nearer when two are; none when no strike is that close.
//   strikes {13, 16, 20}: em 11 -> 13, em 14 -> 16, em 17 -> 20, em 22 -> none, em 15 -> none.
std::optional<int> FittingStrike(int emPixels, const std::vector<int>& strikeTextHeights);

} // namespace toolkit
