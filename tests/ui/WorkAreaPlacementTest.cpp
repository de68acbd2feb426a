/*
 * Runs a table of window frames and work areas through PlaceWithinWorkArea and compares the top
 * left corner it returns with the expected one. gtest makes one test of each table row, so a new
 * case needs nothing but a new row.
 */
#include "ui/toolkit/rules/WorkAreaPlacement.h"

#include <gtest/gtest.h>

namespace {

using toolkit::PlaceWithinWorkArea;
using toolkit::TPoint;
using toolkit::TRect;

// Rectangles are left, top, width, height. A frame at 360 and 964 wide ends at 1324, 44 past an
// area ending at 1280, so 316 is expected.
struct PlacementCase {
    const char* Name;
    TRect Frame;
    TRect WorkArea;
    TPoint Expected;
};

// The main window's designed place is 358,158; at 120 dpi it is 964 px wide, at 144 dpi 1157.
const PlacementCase kCases[] = {
    {"FitsAndStays", {358, 158, 738, 201}, {0, 0, 1280, 984}, {358, 158}},
    {"TouchesTheRightEdgeExactlyAndStays", {542, 158, 738, 201}, {0, 0, 1280, 984}, {542, 158}},
    {"PastTheRightEdgeMovesLeftJustEnough", {360, 158, 964, 262}, {0, 0, 1280, 984}, {316, 158}},
    {"PastTheBottomMovesUpJustEnough", {358, 800, 738, 201}, {0, 0, 1280, 984}, {358, 783}},
    {"PastBothEdgesMovesBoth", {600, 900, 964, 262}, {0, 0, 1280, 984}, {316, 722}},
    {"WiderThanTheAreaKeepsItsLeftEdgeOnIt", {358, 158, 1400, 300}, {0, 0, 1280, 984}, {0, 158}},
    {"TallerThanTheAreaKeepsItsCaptionOnIt", {358, 158, 738, 1200}, {0, 0, 1280, 984}, {358, 0}},
    {"APanelAtTheTopPushesTheWindowDown", {358, 10, 738, 201}, {0, 30, 1280, 954}, {358, 30}},
    {"ASecondMonitorToTheRight", {1400, 158, 964, 262}, {1280, 0, 1920, 1050}, {1400, 158}},
    {"LeftOfASecondMonitorMovesOntoIt", {1000, 158, 738, 201}, {1280, 0, 1920, 1050}, {1280, 158}},
};

class WorkAreaPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(WorkAreaPlacement, KeepsTheWholeFrameOnTheWorkArea)
{
    EXPECT_EQ(PlaceWithinWorkArea(GetParam().Frame, GetParam().WorkArea), GetParam().Expected);
}

// The row's Name becomes part of the test's name, so gtest needs it unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, WorkAreaPlacement, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
