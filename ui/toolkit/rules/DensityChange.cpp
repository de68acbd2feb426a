#include "ui/toolkit/rules/DensityChange.h"

#include <algorithm>

namespace toolkit {
namespace {

// One axis: a frame within the far edge stays; one past it moves back just enough, but not past the
// near edge unless it was over that already (a frame larger than the area keeps its start on it).
int PlaceAlong(int start, int length, int areaStart, int areaLength)
{
    const int farEdge = areaStart + areaLength;
    if (start + length <= farEdge)
        return start;
    return std::max(farEdge - length, std::min(start, areaStart));
}

} // namespace

TRect FrameAfterDensityChange(const TRect& suggested, const TSize& laidOut, const TRect& workArea)
{
    return {PlaceAlong(suggested.Left, laidOut.Width, workArea.Left, workArea.Width),
            PlaceAlong(suggested.Top, laidOut.Height, workArea.Top, workArea.Height), laidOut.Width, laidOut.Height};
}

} // namespace toolkit
