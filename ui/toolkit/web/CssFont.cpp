#include "ui/toolkit/web/CssFont.h"

#include "ui/toolkit/DialogFace.h"

namespace toolkit::web {

namespace {

// Heights keep the dialog face's ratio of character height to line height; the backend's own
// default font (height 0) is the dialog face's size.
int CharacterHeight(const TFont& font)
{
    if (font.Height == 0)
        return DialogFaceCharacterHeight;
    return font.Height < 0 ? -font.Height
                           : (font.Height * DialogFaceCharacterHeight + DialogFaceLineHeight / 2) / DialogFaceLineHeight;
}

// The design face has bitmaps only, which browsers do not draw: the style sheet's
// --kbt-design-family names the outline faces of the nearest widths in its place (kubaturnik.css).
std::string FontFamilies(const std::string& name)
{
    if (name == DialogFaceName)
        return "var(--kbt-design-family)";
    if (name.empty())
        return "sans-serif";
    return "\"" + name + "\", sans-serif";
}

} // namespace

int CssLineHeight(const TFont& font)
{
    return font.Height > 0 ? font.Height
                           : (CharacterHeight(font) * DialogFaceLineHeight + DialogFaceCharacterHeight / 2) /
                                 DialogFaceCharacterHeight;
}

std::string CssFont(const TFont& font)
{
    return std::string(font.Bold ? "bold " : "") + std::to_string(CharacterHeight(font)) + "px/" +
           std::to_string(CssLineHeight(font)) + "px " + FontFamilies(font.Name);
}


} // namespace toolkit::web
