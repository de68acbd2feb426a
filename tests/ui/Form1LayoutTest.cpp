// The layout of the main window as data: structure, geometry, entries and bindings, checked
// without any window.

#include "ui/app/Form1Layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using ui::TControlClass;
using ui::TControlLayout;

const ui::TFormLayout& Layout() { return ui::Form1Layout(); }

// Throws for an unknown name instead of returning null, so a misspelt or removed control fails the
// test that asked for it with its name in the message, and callers can use the reference without a
// check.
const TControlLayout& Control(const std::string& name)
{
    const TControlLayout* control = ui::FindControl(Layout(), name);
    if (control == nullptr) {
        throw std::runtime_error("no control " + name);
    }
    return *control;
}

TEST(Form1Layout, EveryControlHasAUniqueNameAndAFrameCreatedBeforeIt)
{
    // Holds the names met so far, in the order of the table. Looking a parent up here, and not in
    // the whole layout, is what proves that a group box stands before the controls inside it.
    std::set<std::string> created;
    int groupBoxes = 0;
    for (const TControlLayout& control : Layout().Controls) {
        // The second member of insert's result is false when the name was already there, which is
        // how a duplicate shows.
        EXPECT_TRUE(created.insert(control.Name).second) << control.Name;
        if (control.Class == TControlClass::GroupBox) {
            EXPECT_EQ(control.Parent, "") << control.Name;
            ++groupBoxes;
        } else {
            // An assertion that ends the test, because the next line looks the parent up and would
            // throw if it did not exist at all.
            ASSERT_TRUE(created.count(control.Parent) != 0) << control.Name << " before its group box";
            EXPECT_EQ(Control(control.Parent).Class, TControlClass::GroupBox) << control.Name;
        }
    }
    EXPECT_EQ(groupBoxes, 3);
    EXPECT_EQ(created.size(), 34U);  // one per field of TForm1
    EXPECT_EQ(created.count("Label13"), 0U);
}

TEST(Form1Layout, FramesStandInOneRowOverlappingByOnePixelInsideTheClientArea)
{
    const TControlLayout& boards = Control("GroupBox3");
    const TControlLayout& beams = Control("GroupBox1");
    const TControlLayout& logs = Control("GroupBox2");
    EXPECT_EQ(boards.Left, 0);
    // Neighbouring frames share one pixel column: a box of width w covers columns 0 to w - 1, and
    // the next one starts at w - 1. A change to one box's width therefore has to move each box to
    // its right.
    EXPECT_EQ(beams.Left, boards.Left + boards.Width - 1);
    EXPECT_EQ(logs.Left, beams.Left + beams.Width - 1);
    EXPECT_LE(logs.Left + logs.Width, Layout().ClientWidth);
    for (const TControlLayout* box : {&boards, &beams, &logs}) {
        EXPECT_EQ(box->Top, 0);
        EXPECT_LE(box->Height, Layout().ClientHeight);
    }
    EXPECT_EQ(Layout().ClientWidth, 738);
    EXPECT_EQ(Layout().ClientHeight, 178);
    EXPECT_EQ(Layout().Left, 358);
    EXPECT_EQ(Layout().Top, 158);
}

TEST(Form1Layout, ControlsLieInsideTheirFrames)
{
    for (const TControlLayout& control : Layout().Controls) {
        if (control.Parent.empty()) {
            continue;
        }
        const TControlLayout& box = Control(control.Parent);
        EXPECT_GE(control.Left, 0) << control.Name;
        EXPECT_GE(control.Top, 0) << control.Name;
        // A control's position counts from the corner of its group box, not of the window, so the
        // right edge is compared with the box's width alone, without adding the box's Left.
        EXPECT_LE(control.Left + control.Width, box.Width) << control.Name;
        EXPECT_LE(control.Top + control.Height, box.Height) << control.Name;
    }
}

// A caption label names the list, field or result label on its own row in its own group box: what a
// screen reader announces for that control.
TEST(Form1Layout, CaptionLabelsNameTheListFieldOrResultBesideThem)
{
    int captioned = 0;
    for (const TControlLayout& label : Layout().Controls) {
        if (label.FocusControl.empty()) {
            continue;
        }
        const TControlLayout& control = Control(label.FocusControl);
        EXPECT_EQ(label.Class, TControlClass::Label) << label.Name;
        // The target is either a control that takes the focus or a bold label. Bold is what tells
        // a result label from an ordinary caption here, so a result that lost its bold would fail
        // this check too.
        EXPECT_TRUE(ui::TakesFocus(control.Class) || (control.Class == TControlClass::Label && control.Bold))
            << label.Name;
        EXPECT_EQ(control.Parent, label.Parent) << label.Name;
        // The label's height has to fit wholly within the control's, which is the test for
        // standing on the same row. Together with the strict comparison of the horizontal edges
        // below, it rules out a caption that names a control of another row or one to its left.
        EXPECT_GE(label.Top, control.Top) << label.Name;
        EXPECT_LE(label.Top + label.Height, control.Top + control.Height) << label.Name;
        EXPECT_LT(label.Left + label.Width, control.Left) << label.Name;
        ++captioned;
    }
    // Labels without a target are skipped above, so without this count a layout that had lost its
    // links would pass.
    EXPECT_EQ(captioned, 14);  // eight lists, three fields and three results
}

TEST(Form1Layout, ListsHoldTheirEntriesInOrder)
{
    std::vector<std::string> diameters;
    // Both ends are included, which makes 91 entries, and the index of a diameter is the diameter
    // minus 10.
    for (int d = 10; d <= 100; ++d) {
        diameters.push_back(std::to_string(d));
    }
    EXPECT_EQ(Control("ComboBox5").Items, diameters);
    EXPECT_EQ(Control("ComboBox4").Items,
              (std::vector<std::string>{"3", "3,5", "4", "4,5", "5", "5,5", "6", "6,5", "7", "7,5", "8"}));
    EXPECT_EQ(Control("ComboBox8").Items, std::vector<std::string>{"6"});
    EXPECT_EQ(Control("ComboBox7").Items.size(), 9U);
    for (const TControlLayout& control : Layout().Controls) {
        // Compares two truth values, so it works both ways: a combo box must have entries, and a
        // control of another class must have none.
        EXPECT_EQ(control.Class == TControlClass::ComboBox, !control.Items.empty()) << control.Name;
    }
}

TEST(Form1Layout, HandlersAreBoundByNameToTheButtonsAndTheThreeFields)
{
    EXPECT_EQ(Control("Button1").OnClick, "Button1Click");
    EXPECT_EQ(Control("Button2").OnClick, "Button2Click");
    EXPECT_EQ(Control("Button3").OnClick, "Button3Click");
    for (const TControlLayout& control : Layout().Controls) {
        const bool quantityField = control.Class == TControlClass::Edit;
        // The three fields share one handler, and a control of another class must have no key
        // handler, hence the comparison with an empty name.
        EXPECT_EQ(control.OnKeyPress, quantityField ? "Edit1KeyPress" : "") << control.Name;
        if (quantityField) {
            EXPECT_EQ(control.Caption, "1") << control.Name;
        }
        EXPECT_EQ(!control.OnClick.empty(), control.Class == TControlClass::Button) << control.Name;
    }
}

TEST(Form1Layout, OnlyTheFrameCaptionsAndTheResultLabelsAreBold)
{
    std::set<std::string> bold;
    for (const TControlLayout& control : Layout().Controls) {
        if (control.Bold) {
            bold.insert(control.Name);
        }
    }
    // Comparing whole sets catches an extra bold control as well as a missing one.
    EXPECT_EQ(bold, (std::set<std::string>{"GroupBox1", "GroupBox2", "GroupBox3", "Label5", "Label12", "Label17"}));
    for (const char* result : {"Label5", "Label12", "Label17"}) {
        // The result labels start out empty.
        EXPECT_EQ(Control(result).Caption, "") << result;
    }
}

TEST(Form1Layout, CaptionEndsInTheSellersTelephoneNumber)
{
    // The text ends in a no-break space followed by an ordinary one. They look alike on screen,
    // but the comparison is by bytes, so swapping or merging them fails the test.
    const std::string prefix = "Производство пиломатериалов\u00A0 ";
    const std::string& caption = Layout().Caption;
    // Must come first and end the test: substr throws when its start lies past the end of the
    // string. Being strict, it also demands that something follows the prefix.
    ASSERT_GT(caption.size(), prefix.size());
    EXPECT_EQ(caption.substr(0, prefix.size()), prefix);
    EXPECT_EQ(caption.substr(prefix.size()), KUBATURNIK_SELLER_PHONE);
}

} // namespace
