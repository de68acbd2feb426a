#include "ui/toolkit/web/WebConvert.h"

#include <cstdlib>

#include "ui/toolkit/DialogFace.h"
#include "ui/toolkit/web/WebPeer.h"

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

void SetCssBounds(int element, const TRect& bounds)
{
    Batch().Call("place", TElementRef{element}, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void SetCssFont(int element, const TFont& font)
{
    Batch().Call("setFont", TElementRef{element}, CssFont(font));
}

void SetOrRemoveAttribute(int element, const char* name, const std::string& value)
{
    if (value.empty())
        Batch().CallOn(element, "removeAttribute", name);
    else
        Batch().SetAttribute(element, name, value);
}

TEditState EditStateOf(int input)
{
    Batch().Flush();
    emscripten::val state = Page().call<emscripten::val>("editStateOf", input);
    return {state["text"].as<std::string>(), state["selStart"].as<int>(), state["selLength"].as<int>()};
}

void ApplyEditState(int input, const TEditState& state)
{
    Batch().Call("setEditState", TElementRef{input}, state.Text, state.SelStart, state.SelLength);
}

} // namespace toolkit::web
