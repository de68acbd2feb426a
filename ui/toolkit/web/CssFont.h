#pragma once
// The layer's fonts in CSS: what the page's elements are drawn in, and what the window's
// pre-rendered copy (ui/app/prerender) is written in. No page is needed for it.

#include <string>

#include "ui/toolkit/Types.h"

namespace toolkit::web {

// The layer's font as CSS draws it, e.g. `bold 11px/13px var(--kbt-design-family)`: the design
// face where the browser draws it (the page chooses), else the faces that stand in for it. A
// negative height is the character height (the CSS font size), a positive one the whole line.
std::string CssFont(const TFont& font);
// The height of one line of text in that font, in CSS pixels: 13 for the window font.
int CssLineHeight(const TFont& font);

} // namespace toolkit::web
