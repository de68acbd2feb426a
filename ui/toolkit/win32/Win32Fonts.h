#pragma once
// The fonts of the layout as GDI fonts, each created once and kept for the run (the layout uses
// two: "MS Sans Serif" 8 pt regular and bold), and text measured in them: the same font measures
// and draws, and its face's Cyrillic strikes are there under any code page (Win32CyrillicFaces.h).

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "ui/toolkit/Types.h"
#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    HFONT Get(const TFont& font);
    // The width of the text on one line, and the font's text height (also for an empty text).
    TSize Measure(const TFont& font, std::string_view text);

private:
    using Key = std::tuple<std::string, int, bool>;
    std::map<Key, HFONT> fonts_;
    std::map<Key, int> heights_;
    std::set<std::wstring> provided_; // the faces whose Cyrillic strikes were looked after
    HDC measuring_ = nullptr;
    HFONT selected_ = nullptr;
};

TFont FromLogFont(const LOGFONTW& font);

} // namespace toolkit::win32
