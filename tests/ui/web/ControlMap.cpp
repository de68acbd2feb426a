// Prints, as JSON, how the page's driver finds each control of the windows' layouts by its layout
// name: its kind, its window's caption, the caption of its group box (a group box's own; none for
// a control of the window itself), and the name a user reads for it (a list's or a field's
// caption label, a button's caption, else what the control is described as), and for a caption
// the control it names (whose text may change: Form2's «Толщина, мм:» for a log). The scenario table
// names controls as the layout does; the page knows them only by what they show.
//   { "Form1": { "ComboBox1": { "kind": "list", "form": "...", "group": "...", "name": "..." }, ... } }

#include <cstdio>
#include <string>

#include "ui/app/Form1Layout.h"
#include "ui/app/Form2Layout.h"

namespace {

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// A label that another label captions holds a result.
bool IsCaptioned(const ui::TFormLayout& form, const std::string& name)
{
    for (const ui::TControlLayout& control : form.Controls)
        if (control.FocusControl == name)
            return true;
    return false;
}

std::string CaptionOf(const ui::TFormLayout& form, const std::string& name)
{
    for (const ui::TControlLayout& control : form.Controls)
        if (control.FocusControl == name)
            return control.Caption;
    return "";
}

const char* KindOf(const ui::TFormLayout& form, const ui::TControlLayout& control)
{
    switch (control.Class) {
    case ui::TControlClass::GroupBox: return "group";
    case ui::TControlClass::ComboBox: return "list";
    case ui::TControlClass::Edit: return "field";
    case ui::TControlClass::Button: return "button";
    case ui::TControlClass::Grid: return "grid";
    case ui::TControlClass::Label: return IsCaptioned(form, control.Name) ? "result" : "label";
    }
    return "";
}

void PrintForm(const ui::TFormLayout& form)
{
    std::printf("%s: {", Quoted(form.Name).c_str());
    const char* separator = "\n";
    for (const ui::TControlLayout& control : form.Controls) {
        const ui::TControlLayout* parent = ui::FindControl(form, control.Parent);
        const bool captioned = control.Class == ui::TControlClass::ComboBox || control.Class == ui::TControlClass::Edit ||
                               control.Class == ui::TControlClass::Grid;
        const bool group = control.Class == ui::TControlClass::GroupBox;
        std::string name = captioned ? CaptionOf(form, control.Name) : control.Caption;
        if (name.empty())
            name = !control.AccessibleName.empty() ? control.AccessibleName : control.AccessibleDescription;
        std::printf("%s  %s: {\"kind\": \"%s\", \"form\": %s, \"group\": %s, \"name\": %s", separator,
                    Quoted(control.Name).c_str(), KindOf(form, control), Quoted(form.Caption).c_str(),
                    Quoted(group ? control.Caption : parent != nullptr ? parent->Caption : "").c_str(), Quoted(name).c_str());
        if (!control.FocusControl.empty())
            std::printf(", \"for\": %s", Quoted(control.FocusControl).c_str());
        std::printf("}");
        separator = ",\n";
    }
    std::printf("\n}");
}

} // namespace

int main()
{
    std::printf("{");
    PrintForm(ui::Form1Layout());
    std::printf(",\n");
    PrintForm(ui::Form2Layout());
    std::printf("}\n");
    return 0;
}
