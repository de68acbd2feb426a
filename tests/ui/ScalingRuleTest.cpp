// The scaling rule: font by screen density, then everything by text height / 13, or by more where
// the captions run wider than that.

#include "ui/app/Form1Layout.h"
#include "ui/forms/ScalingRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Caption widths that grow with the text height, as the design font's own would; `wider` names
// one caption and its width.
ui::TCaptionWidthOf CaptionsGrowingWith(int textHeight, const std::string& wider = {}, int widerWidth = 0)
{
    return [=](int, bool, const std::string& caption) {
        if (caption == wider)
            return widerWidth;
        for (const ui::TControlLayout& control : ui::Form1Layout().Controls)
            if (control.Caption == caption)
                return control.Width * textHeight / 13; // never wider than the height says
        ADD_FAILURE() << "no label says " << caption;
        return 0;
    };
}

TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero)
{
    struct Case { int value, numerator, denominator, expected; };
    const std::vector<Case> cases = {
        {738, 13, 13, 738}, {738, 12, 13, 681}, {13, 1, 2, 7}, {-13, 1, 2, -7},
        {-11, 120, 96, -14}, {-11, 12, 13, -10}, {2147483647, 2, 2, 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::MulDiv(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
    }
}

TEST(ScaledLayout, DesignScreenAndDesignFontChangeNothing)
{
    const ui::TFormLayout& design = ui::Form1Layout();
    int askedFor = 0;
    const ui::TFormLayout scaled = ui::ScaledLayout(design, 96, [&](int height) { askedFor = height; return 13; }, CaptionsGrowingWith(13));
    EXPECT_EQ(askedFor, -11);
    EXPECT_EQ(scaled.ClientWidth, 738);
    EXPECT_EQ(scaled.ClientHeight, 178);
    EXPECT_EQ(scaled.FontHeight, -11);
    ASSERT_EQ(scaled.Controls.size(), design.Controls.size());
    for (std::size_t i = 0; i < design.Controls.size(); ++i) {
        EXPECT_EQ(scaled.Controls[i].Left, design.Controls[i].Left);
        EXPECT_EQ(scaled.Controls[i].Width, design.Controls[i].Width);
    }
}

TEST(ScaledLayout, FontFollowsDensityThenEverythingFollowsTextHeight)
{
    const ui::TFormLayout& design = ui::Form1Layout();
    struct Case {
        int ppi, textHeight;
        std::string widerCaption;
        int widerWidth, expectedAskedFor, clientWidth, clientHeight, fontHeight, logsLeft;
    };
    const std::vector<Case> cases = {
        {96, 12, "", 0, -11, 681, 164, -10, 450},    // a fallback font one pixel lower
        {120, 16, "", 0, -14, 908, 219, -14, 601},   // 125 %
        {192, 26, "", 0, -22, 1476, 356, -22, 976},  // 200 %
        // A face whose captions run wider than its height: the width follows the widest caption,
        // the height still the text.
        {120, 16, "Количество:", 81, -14, 964, 219, -14, 638},
        {96, 12, "Объём брёвен в кубических метрах:", 185, -11, 738, 164, -10, 488},
        // A caption narrower than its design width changes nothing.
        {120, 16, "Длина в метрах:", 50, -14, 908, 219, -14, 601},
    };
    for (const Case& c : cases) {
        int askedFor = 0;
        const ui::TFormLayout scaled = ui::ScaledLayout(
            design, c.ppi, [&](int height) { askedFor = height; return c.textHeight; },
            CaptionsGrowingWith(c.textHeight, c.widerCaption, c.widerWidth));
        EXPECT_EQ(askedFor, c.expectedAskedFor) << c.ppi;
        EXPECT_EQ(scaled.ClientWidth, c.clientWidth) << c.ppi;
        EXPECT_EQ(scaled.ClientHeight, c.clientHeight) << c.ppi;
        EXPECT_EQ(scaled.FontHeight, c.fontHeight) << c.ppi;
        EXPECT_EQ(ui::FindControl(scaled, "GroupBox2")->Left, c.logsLeft) << c.ppi;
        EXPECT_EQ(scaled.Left, 358) << c.ppi;
        EXPECT_EQ(scaled.Top, 158) << c.ppi;
    }
}

// A grid's columns are room for text too: they grow with the control that holds them.
TEST(ScaledLayout, GridColumnsGrowWithTheirGrid)
{
    ui::TFormLayout design = ui::Form1Layout();
    ui::TControlLayout grid{ui::TControlClass::Grid, "Grid1", "", 0, 0, 200, 100, "", {}, false, 0, "", "", "", ""};
    grid.Columns = {{"№", 40, toolkit::TAlignment::Right}, {"Объём, м³", 81, toolkit::TAlignment::Left}};
    design.Controls.push_back(grid);
    const ui::TFormLayout scaled =
        ui::ScaledLayout(design, 120, [](int) { return 16; }, CaptionsGrowingWith(16));
    const ui::TControlLayout& grown = *ui::FindControl(scaled, "Grid1");
    EXPECT_EQ(grown.Width, 246);
    ASSERT_EQ(grown.Columns.size(), 2u);
    EXPECT_EQ(grown.Columns[0].Width, 49);
    EXPECT_EQ(grown.Columns[1].Width, 100);
    EXPECT_EQ(grown.Columns[1].Caption, "Объём, м³");
    EXPECT_EQ(grown.Columns[0].Alignment, toolkit::TAlignment::Right);
}

// A result follows its caption's own text at the design's gap (grown as the text): where the
// captions widen the window, the caption's widened box would leave a wide hole before it.
TEST(ScaledLayout, AResultFollowsItsCaptionsTextWhereCaptionsWidenTheWindow)
{
    const ui::TFormLayout& design = ui::Form1Layout();
    // 120 dpi, text height 16, "Количество:" 81 px where the design has 62; every other caption 16/13
    // of its design width: "Объём брёвен в кубических метрах:" 185 -> 227 px at left 8 -> 10.
    const ui::TFormLayout widened = ui::ScaledLayout(design, 120, [](int) { return 16; },
                                                     CaptionsGrowingWith(16, "Количество:", 81));
    EXPECT_EQ(ui::FindControl(widened, "Label12")->Left, 10 + 227 + 5); // the design's gap 4, scaled as the text
    EXPECT_EQ(ui::FindControl(widened, "Label12")->Top, 164);          // 133 * 16 / 13
    // Where every caption grows as the text, the result keeps its scaled design place.
    const ui::TFormLayout even = ui::ScaledLayout(design, 120, [](int) { return 16; }, CaptionsGrowingWith(16));
    EXPECT_EQ(ui::FindControl(even, "Label12")->Left, 242); // 197 * 16 / 13, as 10 + 227 + 5
}

} // namespace
