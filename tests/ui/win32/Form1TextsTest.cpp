// Form1's texts on the Win32 backend under a Western ANSI code page (the test runs under
// en_US.UTF-8, where Windows reports code page 1252): Russian text must draw with Cyrillic glyphs,
// in the face, widths and bold of a Russian system, and read back whole; and a result too wide for
// its group box is shown cut with "…", its whole text kept as the label's window text (what the
// system's accessibility reads) and its tooltip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form1Session.h"

#include "ui/app/Form1Layout.h"
#include "ui/app/Frame.h"

namespace {

using namespace win32test;

int CharsetOf(HWND control)
{
    return RealisedFontOf(control).Charset;
}

TEST_F(Form1Case, RunsUnderAWesternCodePage)
{
    EXPECT_EQ(GetACP(), 1252u) << "the test is meant for a Western Windows";
}

TEST_F(Form1Case, DrawsRussianTextWithCyrillicFontsUnderAnyCodePage)
{
    for (const ui::TControlLayout& row : ui::Form1Layout().Controls) {
        if (row.Class == ui::TControlClass::GroupBox)
            continue; // draws its caption itself, in the same fonts
        const auto* control = dynamic_cast<const toolkit::TControl*>(Form1->FindComponent(row.Name));
        EXPECT_EQ(CharsetOf(HandleOf(control)), RUSSIAN_CHARSET) << row.Name;
        if (row.Class == ui::TControlClass::Label || row.Class == ui::TControlClass::Button) {
            EXPECT_EQ(NativeText(control), row.Caption) << row.Name;
        }
    }
    EXPECT_EQ(NativeText(Form1), ui::Form1Layout().Caption);
}

// The face of a Russian system, not a substitute that measures one width and draws another: each
// caption is as wide as on a Russian system (the design's widths), fits its label, and the
// results keep their bold.
TEST_F(Form1Case, MeasuresAndDrawsCaptionsAsOnARussianSystem)
{
    RECT client{};
    GetClientRect(HandleOf(Form1), &client);
    EXPECT_EQ(client.right, ui::Form1Layout().ClientWidth);
    EXPECT_EQ(client.bottom, ui::Form1Layout().ClientHeight);
    for (const ui::TControlLayout& row : ui::Form1Layout().Controls) {
        if (row.Class != ui::TControlClass::Label || row.Caption.empty())
            continue;
        HWND label = HandleOf(dynamic_cast<const toolkit::TControl*>(Form1->FindComponent(row.Name)));
        const Realised font = RealisedFontOf(label);
        EXPECT_EQ(font.Face, ui::Form1Layout().FontName) << row.Name;
        EXPECT_EQ(font.TextWidth, row.Width) << row.Name << " \"" << row.Caption << "\"";
        RECT area{};
        GetClientRect(label, &area);
        EXPECT_LE(font.TextWidth, area.right) << row.Name << ": cut at the label's edge";
    }
    Click(Form1->Button2);
    const Realised result = RealisedFontOf(HandleOf(Form1->Label12));
    EXPECT_EQ(result.Face, ui::Form1Layout().FontName);
    EXPECT_TRUE(result.Bold);
}

TEST_F(Form1Case, ShowsCyrillicInTheErrorBoxUnderAnyCodePage)
{
    SetWindowTextW(HandleOf(Form1->Edit3), L"абв");
    EXPECT_EQ(ClickForErrorText(Form1->Button2), "'абв' is not a valid integer value.");
}

// 99999 logs of 8 m with 99 cm, and 2147483647 beams of 7 m by 200 by 200 mm.
TEST_F(Form1Case, ShowsAResultThatDoesNotFitCutWithAnEllipsisAndTheWholeAsTooltip)
{
    struct Case { toolkit::TLabel* label; toolkit::TGroupBox* box; toolkit::TButton* button; };
    Form1->ComboBox4->SetItemIndex(10);
    Form1->ComboBox5->SetItemIndex(89);
    Form1->Edit3->SetText("99999");
    Form1->ComboBox1->SetItemIndex(3);
    Form1->ComboBox2->SetItemIndex(3);
    Form1->ComboBox3->SetItemIndex(1);
    Form1->Edit1->SetText("2147483647");
    for (const Case& c : {Case{Form1->Label12, Form1->GroupBox2, Form1->Button2},
                          Case{Form1->Label5, Form1->GroupBox1, Form1->Button1}}) {
        Click(c.button);
        const std::string whole = c.label->Caption();
        EXPECT_GE(whole.size(), 10u) << whole;
        EXPECT_EQ(NativeText(c.label), whole) << "the window text is the whole result";
        const std::string shown = c.label->ShownText();
        EXPECT_TRUE(shown.ends_with("\u2026")) << shown;
        EXPECT_EQ(whole.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0) << shown << " begins " << whole;
        RECT label{}, box{};
        GetWindowRect(HandleOf(c.label), &label);
        GetWindowRect(HandleOf(c.box), &box);
        EXPECT_LE(label.right, box.right - 2) << whole << ": the label stays clear of the frame line";
        EXPECT_EQ(TooltipOf(HandleOf(c.label)), whole);
    }
    Form1->Edit3->SetText("1");
    Click(Form1->Button2);
    EXPECT_EQ(Form1->Label12->ShownText(), Form1->Label12->Caption());
    EXPECT_EQ(TooltipOf(HandleOf(Form1->Label12)), "") << "a whole result offers no tooltip";
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    AddForm1Program();
    return RUN_ALL_TESTS();
}
