// The scale factor a desktop asks Qt for, read from Qt's variables as the window folds it into its
// density.

#include <gtest/gtest.h>

#include "ui/toolkit/qt/QtStartup.h"

namespace {

TEST(DesktopScaleFactor, OneFactorOrTheFirstScreensTimesTheOther)
{
    struct Case { const char* scaleFactor; const char* screenScaleFactors; double expected; };
    const Case cases[] = {
        {nullptr, nullptr, 1.0},
        {"2", nullptr, 2.0},
        {"1.5", "", 1.5},
        {nullptr, "1.5", 1.5},
        {nullptr, "2;1", 2.0},                    // the first screen's entry
        {nullptr, "DP-1=1.25;HDMI-1=2", 1.25},    // named entries
        {"2", "DP-1=1.5;HDMI-1=1", 3.0},          // Qt multiplies both
        {"x", "", 1.0},                           // unreadable: no factor
        {"0", "-1", 1.0},                         // out of range: no factor
        {"100", nullptr, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(toolkit::qt::DesktopScaleFactor(c.scaleFactor, c.screenScaleFactors), c.expected)
            << (c.scaleFactor ? c.scaleFactor : "null") << " / " << (c.screenScaleFactors ? c.screenScaleFactors : "null");
}

} // namespace
