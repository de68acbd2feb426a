#pragma once
// Conversions between the layer's values and the page's (CSS, attributes), in one place.

#include <string>

#include "ui/toolkit/Types.h"
#include "ui/toolkit/web/CssFont.h"

namespace toolkit::web {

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
