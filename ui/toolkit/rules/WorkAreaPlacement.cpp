#include "ui/toolkit/rules/WorkAreaPlacement.h"

#include <algorithm>

namespace toolkit {
namespace {

// One axis: the far edge is pulled back onto the area first, then the near edge, which wins when
// the window is larger than the area.
int PlaceAlong(int start, int length, int areaStart, int areaLength)
{
    const int pulledBack = std::min(start, areaStart + areaLength - length);
    return std::max(pulledBack, areaStart);
}

} // namespace

TPoint PlaceWithinWorkArea(const TRect& frame, const TRect& workArea)
{
    return {PlaceAlong(frame.Left, frame.Width, workArea.Left, workArea.Width),
            PlaceAlong(frame.Top, frame.Height, workArea.Top, workArea.Height)};
}

} // namespace toolkit
