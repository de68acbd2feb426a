#include "ui/toolkit/web/WebConvert.h"

#include <cstdlib>

#include "ui/toolkit/web/WebPeer.h"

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
// with the outline faces of the nearest widths behind it (WebPage.js).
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

void SetCssBounds(const emscripten::val& element, const TRect& bounds)
{
    Page().call<void>("place", element, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void SetCssFont(const emscripten::val& element, const TFont& font)
{
    Page().call<void>("setFont", element, CssFont(font));
}

void SetOrRemoveAttribute(const emscripten::val& element, const char* name, const std::string& value)
{
    if (value.empty())
        element.call<void>("removeAttribute", std::string(name));
    else
        element.call<void>("setAttribute", std::string(name), value);
}

TEditState EditStateOf(const emscripten::val& input)
{
    emscripten::val state = Page().call<emscripten::val>("editState", input);
    return {state["text"].as<std::string>(), state["selStart"].as<int>(), state["selLength"].as<int>()};
}

void ApplyEditState(const emscripten::val& input, const TEditState& state)
{
    Page().call<void>("setEditState", input, state.Text, state.SelStart, state.SelLength);
}

} // namespace toolkit::web
