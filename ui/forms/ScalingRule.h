#pragma once
// How a layout designed at 96 pixels per inch, with a font whose text height is 13 pixels there,
// is fitted to the screen it runs on: first the window font height follows the screen's density,
// then every position, size and font height follows the text height that this font really has.
// So a fallback font with another text height still gives a tidy window. A face whose captions run
// wider than its height says (a bitmap strike drawn for another density, an outline stand-in) widens
// the horizontal positions and sizes to its captions, so that no caption reaches into the control
// it names; heights and the fonts still follow the text height, so every text keeps the share of
// its box that it has in the design, and a result stays at the design's gap behind its caption.

#include <functional>

#include "ui/forms/FormLayout.h"

namespace ui {

// value * numerator / denominator, rounded to the nearest integer, halves away from zero.
// Precondition: denominator > 0.
int MulDiv(int value, int numerator, int denominator);

// The text height in pixels (ascent plus descent) of the layout's font at a given font height.
using TTextHeightOf = std::function<int(int fontHeight)>;
// The width in pixels of a caption in the layout's font at a given font height.
using TCaptionWidthOf = std::function<int(int fontHeight, bool bold, const std::string& caption)>;

// The layout scaled for a screen of the given density. A label's design width is its caption's
// width in the design font.
//   96 dpi, text height 13: unchanged.   96 dpi, text height 12: 738 -> 681, font -11 -> -10.
//   120 dpi, text height 16, the widest caption 81 px where the design has 62: 738 x 178 -> 964 x 219,
//   font -14.
// The form's place on the screen is kept: it is the designed place whatever the screen.
TFormLayout ScaledLayout(const TFormLayout& design, int screenPixelsPerInch, const TTextHeightOf& textHeightOf,
                         const TCaptionWidthOf& captionWidthOf);

} // namespace ui
