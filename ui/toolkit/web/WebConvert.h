#pragma once
// Conversions between the layer's values and the page's (CSS, attributes), in one place.

#include <string>

#include "ui/toolkit/Types.h"

namespace toolkit::web {

// The layer's font as CSS draws it, e.g. `bold 11px/13px "MS Sans Serif", ...`: the design face
// first (served with the page), then the faces that stand in for it. A negative height is the
// character height (the CSS font size), a positive one the whole line.
std::string CssFont(const TFont& font);
// The height of one line of text in that font, in CSS pixels: 13 for the window font.
int CssLineHeight(const TFont& font);

// The element is one of the page's batch (WebBatch.h).

// Places an element at the rectangle, in CSS pixels within its parent.
void SetCssBounds(int element, const TRect& bounds);
// Gives the element the font (through one style rule per font, which the page's elements share).
void SetCssFont(int element, const TFont& font);

// Sets the attribute, or removes it for an empty value.
void SetOrRemoveAttribute(int element, const char* name, const std::string& value);

// The edit state of an <input>, positions in characters.
TEditState EditStateOf(int input);
void ApplyEditState(int input, const TEditState& state);

} // namespace toolkit::web
