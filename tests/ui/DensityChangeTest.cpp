/*
 * Checks, as a table of rectangles, which frame a window gets once it has been laid out for a
 * monitor of another density. Each case passes a suggested frame, the size of the new layout and
 * one fixed work area to FrameAfterDensityChange and compares the whole returned rectangle. No
 * window or real monitor takes part.
 */
#include "ui/toolkit/rules/DensityChange.h"

#include <gtest/gtest.h>

namespace {

using toolkit::FrameAfterDensityChange;
using toolkit::TRect;
using toolkit::TSize;

struct DensityChangeCase {
    const char* Name;
    TRect Suggested;
    TSize LaidOut;
    TRect Expected;
};

// A 96 dpi monitor on the left (0..1280), a 144 dpi one on the right (1280..3200, work area 1050
// high): the main window laid out for 144 dpi is 1157 x 310, for 96 dpi 744 x 203.
const TRect kRightMonitor{1280, 0, 1920, 1050};
// The far edges are 1280 + 1920 = 3200 and 1050. In the second case 2400 + 1157 passes 3200, so
// the left becomes 3200 - 1157 = 2043, and 900 + 310 passes 1050, so the top becomes 740. A frame
// wider than the area stops at 1280 instead of going on to 3200 - 2000 = 1200.
const DensityChangeCase kCases[] = {
    {"KeepsTheSuggestedCornerWithItsOwnSize", {1400, 158, 1116, 304}, {1157, 310}, {1400, 158, 1157, 310}},
    {"PastTheFarEdgeMovesBackJustEnough", {2400, 900, 1116, 304}, {1157, 310}, {2043, 740, 1157, 310}},
    {"StillOverTheMonitorItCameFromStaysThere", {1200, 158, 1116, 304}, {1157, 310}, {1200, 158, 1157, 310}},
    {"OverTheNearEdgeAndPastTheFarOneKeepsItsNearEdge", {1200, 158, 2100, 304}, {2200, 310}, {1200, 158, 2200, 310}},
    {"LargerThanTheAreaKeepsItsCornerOnIt", {1500, 158, 2000, 304}, {2000, 310}, {1280, 158, 2000, 310}},
    {"BackToTheSmallerDensityShrinksInPlace", {1400, 158, 771, 206}, {744, 203}, {1400, 158, 744, 203}},
};

class DensityChange : public testing::TestWithParam<DensityChangeCase> {};

TEST_P(DensityChange, PlacesTheNewFrame)
{
    EXPECT_EQ(FrameAfterDensityChange(GetParam().Suggested, GetParam().LaidOut, kRightMonitor), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DensityChange, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
