#pragma once
// Where a top-level window stands so that all of it, its caption bar and close button included, is
// on the monitor's work area (the monitor less its taskbars and panels). A window that fits keeps
// its designed place; one that would reach past the right or bottom edge moves left and up just
// as far as needed; one larger than the work area keeps its top-left corner on it, so the caption
// bar stays reachable.

#include "ui/toolkit/Types.h"

namespace toolkit {

// `frame`: the window's outer frame (decorations included) at its designed place; `workArea`: the
// work area of the monitor it is shown on, in the same screen coordinates. Returns the frame's new
// top-left corner.
//   work area 0,0 1280x984: frame 358,158 738x201 -> 358,158;   frame 360,158 964x262 -> 316,158;
//   frame 358,158 1400x300 -> 0,158.
TPoint PlaceWithinWorkArea(const TRect& frame, const TRect& workArea);

} // namespace toolkit
