/*
 * Turns a layout's rows into live controls and later refits those controls to another scaling of
 * the same layout. BuildForm walks the rows twice: the first pass creates, fills, parents and
 * binds each control, the second ties caption labels to the controls they name. Names are the link
 * throughout, since parents, captioned controls and rows being laid out again are looked up in the
 * form, and a failed lookup throws TLayoutError. The scaling functions only compute a new layout
 * from screen density and measured text, so their result has to be passed to BuildForm or
 * RelayOutForm to take effect.
 */
#include "ui/forms/FormBuilder.h"

#include "ui/forms/ScalingRule.h"

namespace ui {
namespace {

using toolkit::TControl;
using toolkit::TWinControl;

// The new control belongs to the form, which frees it.
TControl& CreateControl(TControlClass controlClass, toolkit::TForm& owner)
{
    switch (controlClass) {
    case TControlClass::GroupBox:
        return *new toolkit::TGroupBox(&owner);
    case TControlClass::Label:
        return *new toolkit::TLabel(&owner);
    case TControlClass::ComboBox:
        return *new toolkit::TComboBox(&owner);
    case TControlClass::Edit:
        return *new toolkit::TEdit(&owner);
    case TControlClass::Button:
        return *new toolkit::TButton(&owner);
    case TControlClass::Grid:
        return *new toolkit::TGrid(&owner);
    }
    // Reached only by a value outside the enumerators, because every listed class returns above.
    throw TLayoutError("unknown control class");
}

// Finds a control by name and class. The cast gives null both for a missing name and for a control
// of another class, so both end in the same error; wantedBy is the row that asked.
template <class TControlClassName>
TControlClassName& Named(toolkit::TForm& form, std::string_view name, std::string_view wantedBy)
{
    auto* control = dynamic_cast<TControlClassName*>(form.FindComponent(name));
    if (control == nullptr) {
        throw TLayoutError(form.Name() + ": " + std::string(wantedBy) + " names '" + std::string(name) +
                           "', which is no fitting control of the form");
    }
    return *control;
}

// Resolves a handler name when the form is built, so a misspelt name stops the build instead of
// leaving an event unbound. Callers skip empty names, which mean that no handler is wanted.
template <class TEvent>
TEvent Handler(const std::function<TEvent(std::string_view)>& lookUp, const toolkit::TForm& form,
               const TControlLayout& control, std::string_view event, std::string_view name)
{
    TEvent handler = lookUp(name);
    if (!handler) {
        throw TLayoutError(form.Name() + ": " + control.Name + "." + std::string(event) + " names '" +
                           std::string(name) + "', which is no handler of the form");
    }
    return handler;
}

// The properties that only some classes have.
void ApplyClassProperties(TControl& control, const TControlLayout& layout, toolkit::TForm& form,
                          const TFormBindings& bindings)
{
    if (auto* list = dynamic_cast<toolkit::TComboBox*>(&control)) {
        // The entries go in before the selection, since index 0 refers to the first of them.
        list->Items()->Assign(layout.Items);
        list->SetItemIndex(0);
    }
    if (auto* field = dynamic_cast<toolkit::TEdit*>(&control); field && !layout.OnKeyPress.empty()) {
        field->OnKeyPress = Handler(bindings.KeyPressHandler, form, layout, "OnKeyPress", layout.OnKeyPress);
    }
    if (auto* grid = dynamic_cast<toolkit::TGrid*>(&control)) {
        grid->SetColumns(layout.Columns);
    }
    if (auto* button = dynamic_cast<toolkit::TButton*>(&control); button && !layout.OnClick.empty()) {
        button->OnClick = Handler(bindings.NotifyHandler, form, layout, "OnClick", layout.OnClick);
    }
    if (auto* winControl = dynamic_cast<TWinControl*>(&control); winControl && layout.TabOrder != NoTabOrder) {
        winControl->SetTabOrder(layout.TabOrder);
        // A group box may have a place in the tab order, yet TakesFocus keeps it from being a tab
        // stop itself.
        winControl->SetTabStop(TakesFocus(layout.Class));
    }
    if (!layout.AccessibleName.empty()) {
        control.SetAccessibleName(layout.AccessibleName);
    }
    if (!layout.AccessibleDescription.empty()) {
        control.SetAccessibleDescription(layout.AccessibleDescription);
    }
}

// The name is set first because BindField and later lookups find the control by it. The parent is
// looked up among controls already created, so a group box's row must precede the rows inside it;
// an empty Parent means the form.
void CreateControlOf(toolkit::TForm& form, const TFormLayout& formLayout, const TControlLayout& layout,
                     const TFormBindings& bindings)
{
    TControl& control = CreateControl(layout.Class, form);
    control.SetName(layout.Name);
    control.SetFont({formLayout.FontName, formLayout.FontHeight, layout.Bold});
    control.SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
    control.SetText(layout.Caption);
    ApplyClassProperties(control, layout, form, bindings);
    control.SetParent(layout.Parent.empty() ? &form : &Named<TWinControl>(form, layout.Parent, layout.Name));
    bindings.BindField(control);
}

// A caption label names its list or field, for the user and for a screen reader alike; a result
// label it names for the screen reader only (a label takes no focus).
void TieCaptionLabel(toolkit::TForm& form, const TControlLayout& layout)
{
    auto& label = Named<toolkit::TLabel>(form, layout.Name, layout.Name);
    auto& control = Named<TControl>(form, layout.FocusControl, layout.Name);
    if (auto* focusable = dynamic_cast<TWinControl*>(&control))
        label.SetFocusControl(focusable);
    // Runs after the first pass, so the caption replaces an AccessibleName given in the control's
    // own row.
    control.SetAccessibleName(layout.Caption);
}

} // namespace

void BuildForm(toolkit::TForm& form, const TFormLayout& layout, const TFormBindings& bindings)
{
    form.SetName(layout.Name);
    form.SetFont({layout.FontName, layout.FontHeight, false});
    form.SetCaption(layout.Caption);
    form.SetPosition(layout.Left, layout.Top);
    form.SetClientWidth(layout.ClientWidth);
    form.SetClientHeight(layout.ClientHeight);
    for (const TControlLayout& control : layout.Controls) {
        CreateControlOf(form, layout, control, bindings);
    }
    // A second pass, because a caption label's row may come before the row of the control it
    // names.
    for (const TControlLayout& control : layout.Controls) {
        if (!control.FocusControl.empty()) {
            TieCaptionLabel(form, control);
        }
    }
    // BindField rejects a control that has no field; this is the opposite check, for a field left
    // without a control.
    bindings.CheckAllFieldsBound();
}

// Touches only fonts, bounds and client size, so texts, selections and handlers stay as they are.
// Each row must name an existing control of the form.
void RelayOutForm(toolkit::TForm& form, const TFormLayout& layout)
{
    form.SetFont({layout.FontName, layout.FontHeight, false});
    form.SetClientWidth(layout.ClientWidth);
    form.SetClientHeight(layout.ClientHeight);
    for (const TControlLayout& row : layout.Controls) {
        auto& control = Named<TControl>(form, row.Name, row.Name);
        control.SetFont({layout.FontName, layout.FontHeight, row.Bold});
        control.SetBounds(row.Left, row.Top, row.Width, row.Height);
        if (auto* label = dynamic_cast<toolkit::TLabel*>(&control))
            label->AdjustBounds(); // to its caption in the new font, fitted to its new room
    }
}

TFormLayout ScaledForScreen(const TFormLayout& design)
{
    return ScaledForDensity(design, toolkit::Application->Screen().PixelsPerInch);
}

// Pass the unscaled design each time, as scaling a scaled layout would add up its rounding. For
// example, a font height of -11 designed at 96 is first measured at -17 for a density of 144:
// (-1584 - 48) / 96.
TFormLayout ScaledForDensity(const TFormLayout& design, int pixelsPerInch)
{
    toolkit::backend::Backend& backend = *toolkit::CurrentBackend();
    return ScaledLayout(
        design, pixelsPerInch,
        [&](int fontHeight) { return backend.MeasureText({design.FontName, fontHeight, false}, "").Height; },
        [&](int fontHeight, bool bold, const std::string& caption) {
            return backend.MeasureText({design.FontName, fontHeight, bold}, caption).Width;
        });
}

} // namespace ui
