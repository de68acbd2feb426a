#pragma once
// The printed order as data: A4 portrait pages of placed texts, which every backend only draws
// (Qt's printer, GDI on a printer's device context, the page's print). One layout for all, tested
// as data: nothing overlaps, nothing crosses the margins, every line of the order on one page.
// Lengths are in tenths of a millimetre from the page's top left corner.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "order/Order.h"

namespace order {

inline constexpr int kPageWidth = 2100;   // A4 portrait, 210 x 297 mm
inline constexpr int kPageHeight = 2970;
inline constexpr int kPageMargin = 150;   // 15 mm on every side

struct TPrintFont {
    int Points = 9;
    bool Bold = false;
    friend bool operator==(const TPrintFont&, const TPrintFont&) = default;
};

// A text line's height in a font: 1.2 times its size (9 pt -> 38, 3.8 mm).
int LineHeight(const TPrintFont& font);

// The width of a UTF-8 text in a font, in tenths of a millimetre: the backend's font metric.
using TTextWidth = std::function<int(std::string_view text, const TPrintFont& font)>;

struct TPlacedText {
    std::string Text;
    int X = 0;  // the left of the text
    int Y = 0;  // the top of its line
    int Width = 0;
    int Height = 0;
    TPrintFont Font;
    std::optional<std::size_t> Line;  // the order's line (from 0) the text belongs to, if any
};

struct TPrintPage {
    std::vector<TPlacedText> Texts;
};

struct TPageHeading {
    std::string Title;  // the main window's caption: the sawmill's name and phone
    std::string Today;  // "ДД.ММ.ГГГГ": the date printed when the order has none
};

// Page 1 begins with the title, «Смета № 12 от 03.01.2027» and the note; every page has the
// table's header row, the lines it holds (each with its «how it was reached» text under it, never
// split over two pages) and «Страница 2 из 3» at its foot; the last page ends with the totals and
// VAT. Texts too wide for their place wrap at spaces, a word too long for a line at its characters.
// An empty order prints one page with the heading and the totals.
std::vector<TPrintPage> OrderPages(const TOrder& order, const TPageHeading& heading, const TTextWidth& width);

} // namespace order
