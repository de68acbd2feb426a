#include "ui/toolkit/web/CssFont.h"

namespace toolkit::web {

namespace {

// The window font is 11 pixels high with a 13-pixel line at 96 dpi; other heights keep that ratio.
constexpr int DesignCharacterHeight = 11;
constexpr int DesignLineHeight = 13;

int CharacterHeight(const TFont& font)
{
    return font.Height < 0 ? -font.Height : (font.Height * DesignCharacterHeight + DesignLineHeight / 2) / DesignLineHeight;
}

// The design face is served with the page, but a browser may draw nothing of a face without
// outlines: the page's script names it in --kbt-design-family only where the browser draws it,
// with the outline faces of the nearest widths behind it (page/Fonts.js).
std::string FontFamilies(const std::string& name)
{
    if (name == "MS Sans Serif")
        return "var(--kbt-design-family)";
    return "\"" + name + "\", sans-serif";
}

} // namespace

int CssLineHeight(const TFont& font)
{
    return font.Height > 0 ? font.Height
                           : (CharacterHeight(font) * DesignLineHeight + DesignCharacterHeight / 2) / DesignCharacterHeight;
}

std::string CssFont(const TFont& font)
{
    return std::string(font.Bold ? "bold " : "") + std::to_string(CharacterHeight(font)) + "px/" +
           std::to_string(CssLineHeight(font)) + "px " + FontFamilies(font.Name);
}

} // namespace toolkit::web
