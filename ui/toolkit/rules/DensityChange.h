#pragma once
// Where a form stands after the system moved it onto a monitor of another density (Windows tells a
// per-monitor aware program so, with the frame it suggests). The form is laid out afresh for the
// new density, so its new frame is not the suggestion's size: the system scales by the ratio of the
// densities, the layout by the fonts' text heights. The frame keeps the suggestion's top-left
// corner, so the caption bar stays under the pointer that drags it; where the new size reaches past
// the far edges (right, bottom) of the new monitor's work area it is pulled back onto it; a frame
// that still hangs over a near edge, onto the monitor it came from, is left there, so the window
// never jumps while it is dragged across.

#include "ui/toolkit/Types.h"

namespace toolkit {

// `suggested`: the system's frame on the new monitor; `laidOut`: the form's outer size laid out for
// the new density; `workArea`: the new monitor's work area, in the same screen coordinates.
//   work area 1280,0 1920x1050: suggested 1400,158 1205x331, laid out 1157x310 -> 1400,158 1157x310;
//   suggested 2400,158 ...: -> 2043,158;   suggested 1200,158 (still over the left monitor) -> 1200,158.
TRect FrameAfterDensityChange(const TRect& suggested, const TSize& laidOut, const TRect& workArea);

} // namespace toolkit
