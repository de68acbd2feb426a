// The order window on the fake backend: its layout's geometry, its figures following the
// settings' decimal mark, what it prints and what it copies. What a user does in it is in the
// scenario table.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/NumericText.h"
#include "tests/ui/fake/FakeDriver.h"
#include "ui/app/Form2Layout.h"
#include "ui/app/OrderPrinting.h"
#include "ui/app/Unit1.h"
#include "ui/app/Unit2.h"

namespace {

using ui::TControlLayout;

// Left and Top count from the control's parent, so two results compare only for controls of the
// same parent.
toolkit::TRect Bounds(const TControlLayout& control)
{
    return {control.Left, control.Top, control.Width, control.Height};
}

// The comparisons are strict, so controls that merely touch do not overlap: with a from 0 to 10
// and b from 10 to 20, b.Left < a.Left + a.Width is 10 < 10, which is false.
bool Overlap(const toolkit::TRect& a, const toolkit::TRect& b)
{
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

TEST(Form2Layout, EveryControlLiesInsideItsFrameOrTheClientArea)
{
    const ui::TFormLayout& layout = ui::Form2Layout();
    for (const TControlLayout& control : layout.Controls) {
        // A control with no parent is measured against the client area; one with a parent, against
        // that frame's own width and height.
        const TControlLayout* frame = control.Parent.empty() ? nullptr : ui::FindControl(layout, control.Parent);
        const int width = frame != nullptr ? frame->Width : layout.ClientWidth;
        const int height = frame != nullptr ? frame->Height : layout.ClientHeight;
        EXPECT_GE(control.Left, 0) << control.Name;
        EXPECT_GE(control.Top, 0) << control.Name;
        EXPECT_LE(control.Left + control.Width, width) << control.Name;
        EXPECT_LE(control.Top + control.Height, height) << control.Name;
    }
}

TEST(Form2Layout, NoTwoControlsOfOneFrameOverlap)
{
    const ui::TFormLayout& layout = ui::Form2Layout();
    // j starts after i, so each pair is looked at once and no control is compared with itself.
    for (std::size_t i = 0; i < layout.Controls.size(); ++i)
        for (std::size_t j = i + 1; j < layout.Controls.size(); ++j) {
            const TControlLayout& a = layout.Controls[i];
            const TControlLayout& b = layout.Controls[j];
            // Only controls with the same parent share a coordinate origin; a frame and the
            // controls inside it are meant to overlap and are left out.
            if (a.Parent == b.Parent && a.Name != b.Parent && b.Name != a.Parent) {
                EXPECT_FALSE(Overlap(Bounds(a), Bounds(b))) << a.Name << " and " << b.Name;
            }
        }
}

TEST(Form2Layout, TheGridsColumnsLeaveRoomForAScrollBar)
{
    // The lookup's result is used without a check, so the layout must keep a control named Grid1.
    const TControlLayout& grid = *ui::FindControl(ui::Form2Layout(), "Grid1");
    int width = 0;
    for (const toolkit::TGridColumn& column : grid.Columns)
        width += column.Width;
    // 20 px are kept free for the vertical scroll bar, so that its appearance does not push the
    // last column out of view.
    EXPECT_LE(width, grid.Width - 20);
}

// Each test gets a fresh program. The comma is set after the driver is built, and prices typed in
// the tests, such as "12500,5", rely on it.
class OrderWindow : public testing::Test {
protected:
    void SetUp() override
    {
        driver_ = std::make_unique<fake::FakeDriver>();
        calc::SetDecimalMark(',');
    }
    void TearDown() override { driver_.reset(); }

    std::unique_ptr<fake::FakeDriver> driver_;
};

// A settings change reads the mark again; every figure of the order is then written with it.
TEST_F(OrderWindow, ASettingsChangeRewritesEveryFigureWithTheNewMark)
{
    TForm2& order = OpenOrderWindow();
    // One board is 6 × 0.150 × 0.050 = 0.045 m³, so ten are 0.45 m³; at 12 500.50 per m³ they cost
    // 5 625.225, shown as 5 625,23.
    ASSERT_TRUE(order.AddLine({{order::TTimberKind::EdgedBoard, "6", "150", "50", ""},
                               order::TCountBy::Pieces, "10", "12500,5"}));
    calc::SetDecimalMark('#');  // a mark the settings never give
    order.ShowFigures();
    // Makes sure that the figures really carry the odd mark first; otherwise the checks after the
    // settings change could pass without any rewriting.
    ASSERT_EQ(driver_->GridCellText(*order.Grid1, 0, 5), "0#45");
    toolkit::Application->SettingsChanged();
    // The mark now comes from the settings of the machine that runs the test, so the expected
    // texts are built from it instead of assuming a comma.
    const char mark = calc::DecimalMark();
    ASSERT_NE(mark, '#');
    const std::string m(1, mark);
    EXPECT_EQ(driver_->GridCellText(*order.Grid1, 0, 3), "0" + m + "045");
    EXPECT_EQ(driver_->GridCellText(*order.Grid1, 0, 5), "0" + m + "45");
    // The thousands and the currency sign are set off by no-break spaces, which an ordinary space
    // in the expected text would not match.
    EXPECT_EQ(driver_->GridCellText(*order.Grid1, 0, 6), "12\u00A0500" + m + "50\u00A0₽");
    EXPECT_EQ(driver_->Text(*order.Label12), "Итого: 10 шт.; 0" + m + "45 м³; 5\u00A0625" + m + "23\u00A0₽");
    // Of this label only the absence of the old mark is checked, not its wording; the text is
    // added to the message for a failure.
    EXPECT_EQ(driver_->Text(*order.Label7).find('#'), std::string::npos) << driver_->Text(*order.Label7);
}

// The main window's Ctrl+E opens the one order window, and closing it keeps its lines.
TEST_F(OrderWindow, ClosingHidesTheWindowAndKeepsTheOrder)
{
    driver_->Press(windowtest::Letter('E'), windowtest::Ctrl);
    ASSERT_NE(Form2, nullptr);
    ASSERT_TRUE(Form2->AddLine({{order::TTimberKind::Beam, "6", "100", "100", ""}, order::TCountBy::Pieces, "2", ""}));
    // The order window has the focus after Ctrl+E, so Alt+F4 closes that one and the main window
    // stays.
    driver_->Press(windowtest::TKey::F4, windowtest::Alt);
    EXPECT_FALSE(Form2->Visible());
    EXPECT_TRUE(Form1->Visible());
    driver_->Press(windowtest::Letter('E'), windowtest::Ctrl);
    EXPECT_TRUE(Form2->Visible());
    // The line added before the close is still there, so the second Ctrl+E showed the same window
    // and did not build a new one.
    EXPECT_EQ(Form2->Order().LineCount(), 1u);
}

// Looks inside each placed text by itself, so a phrase that the page sets as two separate texts is
// not found.
bool Printed(const std::vector<toolkit::TPrintPage>& pages, const std::string& text)
{
    for (const toolkit::TPrintPage& page : pages)
        for (const toolkit::TPrintText& placed : page.Texts)
            if (placed.Text.find(text) != std::string::npos)
                return true;
    return false;
}

// Adds an open order with two lines, of 10 and 3 pieces, to the base fixture. The different counts
// let the copy test tell the lines apart.
class OrderOutput : public OrderWindow {
protected:
    void SetUp() override
    {
        // The base creates the driver, so it has to run before the first key press.
        OrderWindow::SetUp();
        driver_->Press(windowtest::Letter('E'), windowtest::Ctrl);
        // If a line is refused, the fatal assertion in SetUp makes gtest skip the test body, so
        // the tests can count on both lines.
        for (const char* count : {"10", "3"})
            ASSERT_TRUE(Form2->AddLine({{order::TTimberKind::EdgedBoard, "6", "150", "50", ""},
                                        order::TCountBy::Pieces, count, "12500"}));
    }
    fake::FakeBackend& Backend() { return driver_->Backend(); }
};

// The heading is the main window's caption and today's date (the order has none of its own).
TEST_F(OrderOutput, PrintsTheOrdersPagesUnderTheMainWindowsCaptionAndToday)
{
    Form2->PrintOrder();
    const std::vector<toolkit::TPrintPage>& pages = Backend().PrintedPages;
    // One page is asserted first, as the footer text below names page 1 of 1.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Printed(pages, Form1->Caption()));
    EXPECT_TRUE(Printed(pages, "от " + ui::TodayText()));
    EXPECT_TRUE(Printed(pages, "Страница 1 из 1"));
    // 13 boards of 0.045 m³ make 0.585 m³, and 0.585 × 12 500 = 7 312.50.
    EXPECT_TRUE(Printed(pages, "7\u00A0312,50"));  // the total: 0,585 m³ at 12 500,00
    EXPECT_EQ(Backend().PrintedDocument, "Смета");
    EXPECT_TRUE(driver_->Boxes().empty());
}

TEST_F(OrderOutput, ACancelledPrintDialogDoesNothingAndAFailureGetsTheErrorBox)
{
    // The fake's answer stays set until it is changed, so it is set before each of the two
    // printing commands.
    Backend().PrintAnswer = fake::FakeBackend::TPrintAnswer::Cancel;
    Form2->PrintOrder();
    EXPECT_TRUE(Backend().PrintedPages.empty());
    EXPECT_TRUE(driver_->Boxes().empty());

    Backend().PrintAnswer = fake::FakeBackend::TPrintAnswer::Fail;
    Form2->PrintOrder();
    // The cancelled print left no box, so this one box comes from the failure.
    ASSERT_EQ(driver_->Boxes().size(), 1u);
    EXPECT_EQ(driver_->Boxes()[0].Kind, windowtest::TBoxKind::Error);
    EXPECT_EQ(driver_->Boxes()[0].Text, "Принтер не отвечает.");
    // A failed print leaves the order as it was.
    EXPECT_EQ(Form2->Order().LineCount(), 2u);
}

// The selected line alone under the header row, or every line when none is selected; the same
// rows as a table beside the text.
TEST_F(OrderOutput, CopiesTheSelectedLineOrEveryLineAsTextAndTable)
{
    // Each copied row ends with a line feed, so counting them counts rows, the header included.
    const auto rows = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    // Rows count from 0, so this selects the second line, the one with 3 pieces.
    Form2->Grid1->SetRow(1);
    Form2->CopyLines();
    EXPECT_EQ(rows(Backend().Clipboard), 2);
    // The tabs on both sides make sure that a whole cell says 3, not just a digit within another
    // figure.
    EXPECT_NE(Backend().Clipboard.find("\t3\t"), std::string::npos) << Backend().Clipboard;
    // 10 is the first line's count, so its absence shows that the unselected line was left out of
    // the table too.
    EXPECT_EQ(Backend().ClipboardHtml.find("<td>10</td>"), std::string::npos) << Backend().ClipboardHtml;
    EXPECT_NE(Backend().ClipboardHtml.find("<table>"), std::string::npos);

    // -1 selects no row, so both lines are copied and the row count grows to 3.
    Form2->Grid1->SetRow(-1);
    Form2->CopyLines();
    EXPECT_EQ(rows(Backend().Clipboard), 3);
    EXPECT_NE(Backend().ClipboardHtml.find("<td>10</td>"), std::string::npos) << Backend().ClipboardHtml;
}

} // namespace
