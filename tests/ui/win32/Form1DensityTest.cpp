// Form1 on the Win32 backend on a scaled screen: the test runs in a Wine prefix whose LogPixels
// setting is $KUBATURNIK_WINE_DPI (120 or 144, the 125 % and 150 % of Windows' display settings).
// The window is laid out for that density with the rule of every backend: the fonts' strikes for
// it, every caption whole in its label, list entries as high as their text, the whole frame on
// the work area.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Form1Session.h"
#include "ui/app/Form1Layout.h"

namespace {

using namespace win32test;

int AskedDensity()
{
    const char* dpi = std::getenv("KUBATURNIK_WINE_DPI");
    return dpi != nullptr ? std::atoi(dpi) : 96;
}

// The text height of MS Sans Serif 8 pt at the density: its bitmap strikes.
int StrikeHeightAt(int pixelsPerInch)
{
    return pixelsPerInch >= 144 ? 20 : pixelsPerInch >= 120 ? 16 : 13;
}

TEST_F(Form1Case, RunsOnTheDensityAskedFor)
{
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), AskedDensity());
    ReleaseDC(nullptr, screen);
    EXPECT_GT(AskedDensity(), 96) << "the test is meant for a scaled screen";
}

TEST_F(Form1Case, LaysItselfOutForTheDensity)
{
    const int dpi = AskedDensity();
    RECT client{};
    GetClientRect(HandleOf(Form1), &client);
    // Heights follow the text's height, widths at least that and the captions' widths.
    const int textHeight = StrikeHeightAt(dpi);
    EXPECT_GE(client.right, MulDiv(ui::Form1Layout().ClientWidth, textHeight, 13));
    EXPECT_EQ(client.bottom, MulDiv(ui::Form1Layout().ClientHeight, textHeight, 13));
    for (const ui::TControlLayout& row : ui::Form1Layout().Controls) {
        if (row.Class != ui::TControlClass::Label || row.Caption.empty())
            continue;
        HWND label = HandleOf(dynamic_cast<const toolkit::TControl*>(Form1->FindComponent(row.Name)));
        const Realised font = RealisedFontOf(label);
        EXPECT_EQ(font.Face, "MS Sans Serif") << row.Name;
        EXPECT_EQ(font.TextHeight, StrikeHeightAt(dpi)) << row.Name;
        RECT area{};
        GetClientRect(label, &area);
        EXPECT_LE(font.TextWidth, area.right) << row.Name << " \"" << row.Caption << "\" is cut";
    }
    for (const toolkit::TComboBox* list : {Form1->ComboBox1, Form1->ComboBox5, Form1->ComboBox8})
        EXPECT_GE(SendMessageW(HandleOf(list), CB_GETITEMHEIGHT, 0, 0), StrikeHeightAt(dpi))
            << list->Name() << ": the opened list's entries hold their text";
}

// At 120 dpi and more the designed place (358, 158) would put the right edge and the close button
// off a 1280-pixel-wide screen.
TEST_F(Form1Case, KeepsTheWholeFrameOnTheWorkArea)
{
    RECT work{}, outer{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    GetWindowRect(HandleOf(Form1), &outer);
    EXPECT_GE(outer.left, work.left);
    EXPECT_GE(outer.top, work.top);
    EXPECT_LE(outer.right, work.right);
    EXPECT_LE(outer.bottom, work.bottom);
    EXPECT_EQ(outer.top, ui::Form1Layout().Top) << "it moves only as far as needed";
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    AddForm1Program();
    return RUN_ALL_TESTS();
}
