// The builder on a small form: controls created, fields and handlers bound by name, and a name that
// matches nothing stops the creation of the form. No window is opened: the fronts keep their state.

#include "ui/forms/FormBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::TControlClass;
using ui::TControlLayout;

// A form with one field per control of the small layout and one handler of each kind. The handlers
// leave a trace, a count or a changed key, by which a test can tell that the right one was bound.
class TTestForm : public toolkit::TForm {
public:
    using toolkit::TForm::TForm;

    // These start as null and are filled by the builder through the table of fields below, so a
    // field still null after the build was never bound.
    toolkit::TGroupBox* GroupBox1 = nullptr;
    toolkit::TLabel* Label1 = nullptr;
    toolkit::TComboBox* ComboBox1 = nullptr;
    toolkit::TEdit* Edit1 = nullptr;
    toolkit::TButton* Button1 = nullptr;

    void Button1Click(toolkit::TObject*) { ++clicks; }
    // The key comes by reference, so the replacement reaches the caller.
    void Edit1KeyPress(toolkit::TObject*, char& Key) { Key = 'x'; }
    int clicks = 0;
};

using TTestPublished = ui::TPublished<TTestForm>;
// Each entry pairs a name, as the layout spells it, with a pointer to the member. The names are
// plain strings that the compiler does not compare with the members, so renaming a field means
// changing its string and the layout row as well.
constexpr TTestPublished::TFieldEntry TestFields[] = {{"GroupBox1", &TTestForm::GroupBox1},
                                                      {"Label1", &TTestForm::Label1},
                                                      {"ComboBox1", &TTestForm::ComboBox1},
                                                      {"Edit1", &TTestForm::Edit1},
                                                      {"Button1", &TTestForm::Button1}};
// Click and key handlers stand in separate tables because their signatures differ. A name is
// looked up only among handlers of the fitting kind.
constexpr TTestPublished::TNotifyEntry TestNotifyHandlers[] = {{"Button1Click", &TTestForm::Button1Click}};
constexpr TTestPublished::TKeyPressEntry TestKeyPressHandlers[] = {{"Edit1KeyPress", &TTestForm::Edit1KeyPress}};
constexpr TTestPublished Published = {
    .Fields = TestFields,
    .NotifyHandlers = TestNotifyHandlers,
    .KeyPressHandlers = TestKeyPressHandlers,
};

// Created in another order than the tab walks it; the label names the list created after it.
ui::TFormLayout SmallLayout()
{
    // Some tests depend on the order of the rows: the label must stay second and the list last,
    // because the failure cases remove them by position. The controls are created as button,
    // field, list, while their tab orders are 2, 1 and 0.
    return ui::TFormLayout{
        .Name = "Form9",
        .Caption = "Окно",
        .Left = 10,
        .Top = 20,
        .ClientWidth = 300,
        .ClientHeight = 100,
        .FontName = "MS Sans Serif",
        .FontHeight = -11,
        .DesignPixelsPerInch = 96,
        .DesignTextHeight = 13,
        .Controls = {
            {TControlClass::GroupBox, "GroupBox1", "", 0, 0, 300, 100, "Рамка", {}, true, 0, "", "", "", ""},
            {TControlClass::Label, "Label1", "GroupBox1", 8, 24, 50, 13, "Длина:", {}, false, ui::NoTabOrder, "", "",
             "ComboBox1", ""},
            {TControlClass::Button, "Button1", "GroupBox1", 8, 60, 80, 25, "Вычислить", {}, false, 2, "Button1Click",
             "", "", "Рамка"},
            {TControlClass::Edit, "Edit1", "GroupBox1", 100, 60, 80, 21, "1", {}, false, 1, "", "Edit1KeyPress", "",
             ""},
            {TControlClass::ComboBox, "ComboBox1", "GroupBox1", 60, 24, 80, 21, "", {"6", "7"}, false, 0, "", "", "",
             ""},
        },
    };
}

// Returns a reference into the given layout, so that a test can change or replace one row in
// place. The reference is good only until rows are added or removed.
TControlLayout& Row(ui::TFormLayout& layout, const std::string& name)
{
    for (TControlLayout& control : layout.Controls) {
        if (control.Name == name) {
            return control;
        }
    }
    throw std::runtime_error("no row " + name);
}

// Builds a fresh form from its own copy of the layout and returns the message of the layout error,
// or an empty string when the build succeeds. Exceptions of other types pass through and fail the
// test.
std::string LayoutErrorOf(ui::TFormLayout layout, ui::TPublished<TTestForm> published = Published)
{
    TTestForm form(nullptr);
    try {
        ui::BuildForm(form, layout, ui::Bindings(form, published));
    } catch (const ui::TLayoutError& error) {
        return error.what();
    }
    return "";
}

TEST(FormBuilder, BuildsEveryControlAndBindsFieldsAndHandlersByName)
{
    TTestForm form(nullptr);
    ui::BuildForm(form, SmallLayout(), ui::Bindings(form, Published));

    EXPECT_EQ(form.Name(), "Form9");
    EXPECT_EQ(form.Caption(), "Окно");
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.ComponentCount(), 5);
    // Ends the test on a null pointer, because the lines below go through this field.
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->Parent(), form.GroupBox1);
    EXPECT_EQ(form.GroupBox1->Parent(), &form);
    EXPECT_EQ(form.Button1->BoundsRect(), (toolkit::TRect{8, 60, 80, 25}));
    EXPECT_TRUE(form.GroupBox1->Font().Bold);
    EXPECT_FALSE(form.Button1->Font().Bold);

    form.Button1->Click();
    EXPECT_EQ(form.clicks, 1);
    char key = '5';
    // Calls the bound event directly, as a key press would: '5' goes in and the handler's 'x'
    // comes back through the reference.
    form.Edit1->OnKeyPress(form.Edit1, key);
    EXPECT_EQ(key, 'x');

    EXPECT_EQ(form.ComboBox1->Items()->Items(), (std::vector<std::string>{"6", "7"}));
    // The layout row gives no selected index; the first entry is selected after the build.
    EXPECT_EQ(form.ComboBox1->ItemIndex(), 0);
    // For an edit field the row's caption becomes its initial text.
    EXPECT_EQ(form.Edit1->Text(), "1");
    // The label's row comes before the list's, so this link can be made only after the list
    // exists.
    EXPECT_EQ(form.Label1->FocusControl(), form.ComboBox1);
    // The list has no caption of its own and takes its accessible name from the label that points
    // to it.
    EXPECT_EQ(form.ComboBox1->AccessibleName(), "Длина:");
    EXPECT_EQ(form.Button1->AccessibleDescription(), "Рамка");
    // The sequence follows the tab orders 0, 1, 2 and not the order of creation, and leaves out
    // the label and the group box.
    EXPECT_EQ(toolkit::TabSequence(form),
              (std::vector<toolkit::TWinControl*>{form.ComboBox1, form.Edit1, form.Button1}));
}

// On a monitor of another density the built form takes the same layout scaled for that one.
TEST(FormBuilder, LaysABuiltFormOutAgainFromTheLayoutScaledAnew)
{
    TTestForm form(nullptr);
    ui::BuildForm(form, SmallLayout(), ui::Bindings(form, Published));
    // Both values differ from what the build leaves, "1" and index 0, so a relayout that applied
    // the rows' initial contents again would be noticed below.
    form.Edit1->SetText("25");
    form.ComboBox1->SetItemIndex(1);
    ui::TFormLayout larger = SmallLayout();
    larger.ClientWidth = 390;
    larger.ClientHeight = 130;
    larger.FontHeight = -14;
    // Only this row gets new numbers, about 1.3 times the old ones: 60 becomes 78 and 80 becomes
    // 104. The other rows keep their geometry but still take the new font height.
    Row(larger, "Button1") = {TControlClass::Button, "Button1", "GroupBox1", 10, 78, 104, 33, "Вычислить", {}, false,
                              2, "Button1Click", "", "", "Рамка"};
    // Takes no bindings: it works on the controls that the build created.
    ui::RelayOutForm(form, larger);

    EXPECT_EQ(form.ClientWidth(), 390);
    EXPECT_EQ(form.ClientHeight(), 130);
    EXPECT_EQ(form.Font().Height, -14);
    EXPECT_EQ(form.Button1->BoundsRect(), (toolkit::TRect{10, 78, 104, 33}));
    EXPECT_EQ(form.Button1->Font(), (toolkit::TFont{"MS Sans Serif", -14, false}));
    EXPECT_EQ(form.GroupBox1->Font(), (toolkit::TFont{"MS Sans Serif", -14, true})) << "bold where the layout says";
    EXPECT_EQ(form.Edit1->Text(), "25") << "what the user typed stays";
    EXPECT_EQ(form.ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(form.ComponentCount(), 5) << "nothing created twice";
}

TEST(FormBuilder, ANameThatMatchesNothingStopsTheForm)
{
    struct Case { const char* what; void (*spoil)(ui::TFormLayout&); const char* message; };
    // Each case spoils one thing and expects the full message. "Button1Click" does exist, but as a
    // click handler, so it is refused for a key press. Removing the list leaves both its field and
    // the label's link unmatched, and the error reported is the label's.
    const std::vector<Case> cases = {
        {"unknown click handler", [](ui::TFormLayout& l) { Row(l, "Button1").OnClick = "Button1Clik"; },
         "Form9: Button1.OnClick names 'Button1Clik', which is no handler of the form"},
        {"unknown key handler", [](ui::TFormLayout& l) { Row(l, "Edit1").OnKeyPress = "Button1Click"; },
         "Form9: Edit1.OnKeyPress names 'Button1Click', which is no handler of the form"},
        {"control without field", [](ui::TFormLayout& l) { Row(l, "Edit1").Name = "Edit2"; },
         "Form9: no field for the control Edit2"},
        {"field of another class", [](ui::TFormLayout& l) { Row(l, "Edit1").Class = TControlClass::Label; },
         "Form9: the field Edit1 is of another class"},
        {"caption of a missing list", [](ui::TFormLayout& l) { l.Controls.pop_back(); },
         "Form9: Label1 names 'ComboBox1', which is no fitting control of the form"},
        {"unknown group box", [](ui::TFormLayout& l) { Row(l, "Edit1").Parent = "GroupBox7"; },
         "Form9: Edit1 names 'GroupBox7', which is no fitting control of the form"},
    };
    for (const Case& c : cases) {
        // Every case starts from a new layout, so that one spoiled row can't hide the next error.
        ui::TFormLayout layout = SmallLayout();
        c.spoil(layout);
        EXPECT_EQ(LayoutErrorOf(layout), c.message) << c.what;
    }
    // The opposite direction: a field of the form that no row of the layout fills is an error as
    // well.
    ui::TFormLayout noLabel = SmallLayout();
    // Removes the second row, the label. No other row names it, so the unfilled field is the only
    // mismatch.
    noLabel.Controls.erase(noLabel.Controls.begin() + 1);
    EXPECT_EQ(LayoutErrorOf(noLabel), "Form9: the layout has no control for the field Label1");
}

} // namespace
