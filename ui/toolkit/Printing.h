#pragma once
// What the toolkit prints: A4 portrait pages of placed texts that the program has laid out with
// the printer's own text widths. The backends only draw them (Qt's printer, GDI on a printer's
// device context, the page's print). Lengths are in tenths of a millimetre from the page's top
// left corner. No toolkit type appears here.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

struct TPrintFont {
    int Points = 9;
    bool Bold = false;
    friend bool operator==(const TPrintFont&, const TPrintFont&) = default;
};

struct TPrintText {
    std::string Text;  // UTF-8, drawn as plain text on one line from (X, Y), the top of its line
    int X = 0;
    int Y = 0;
    TPrintFont Font;
};

struct TPrintPage {
    std::vector<TPrintText> Texts;
};

// The width of a text in a font on the chosen printer, in tenths of a millimetre.
using TPrintTextWidth = std::function<int(std::string_view text, const TPrintFont& font)>;

struct TPrintRequest {
    std::string DocumentName;  // the job's name in the printer's queue
    // Called once the printer is chosen, with its text widths; the pages it returns are printed.
    std::function<std::vector<TPrintPage>(const TPrintTextWidth& width)> Layout;
};

} // namespace toolkit
