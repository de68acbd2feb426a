/*
 * Answers three questions about a form's controls: which one bears a name, which classes take the
 * focus, and in what order Tab visits them. The controls lie in one flat list and nest only
 * through their Parent names, so the tab walk searches the whole list again for each group box it
 * enters. The form itself is never changed.
 */
#include "ui/FormLayout.h"

#include <algorithm>

namespace ui {
namespace {

// The children of a parent that have a tab order, sorted by it (creation order among equals).
std::vector<const TControlLayout*> TabChildren(const TFormLayout& form, std::string_view parent)
{
    std::vector<const TControlLayout*> children;
    for (const TControlLayout& control : form.Controls) {
        if (control.Parent == parent && control.TabOrder != NoTabOrder) {
            children.push_back(&control);
        }
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const TControlLayout* a, const TControlLayout* b) { return a->TabOrder < b->TabOrder; });
    return children;
}

void AppendTabSequence(const TFormLayout& form, std::string_view parent, std::vector<std::string>& sequence)
{
    for (const TControlLayout* control : TabChildren(form, parent)) {
        if (TakesFocus(control->Class)) {
            sequence.push_back(control->Name);
        } else if (control->Class == TControlClass::GroupBox) {
            // A box adds no name of its own; its children stand in its place. With box G at 0
            // holding A, and B at 1 beside G, the sequence is A, B.
            AppendTabSequence(form, control->Name, sequence);
        }
    }
}

} // namespace

const TControlLayout* FindControl(const TFormLayout& form, std::string_view name)
{
    const auto found = std::find_if(form.Controls.begin(), form.Controls.end(),
                                    [name](const TControlLayout& control) { return control.Name == name; });
    // Points into form.Controls, so it is good only while that list stays unchanged; of equal
    // names the first wins.
    return found == form.Controls.end() ? nullptr : &*found;
}

bool TakesFocus(TControlClass controlClass)
{
    switch (controlClass) {
    case TControlClass::ComboBox:
    case TControlClass::Edit:
    case TControlClass::Button:
        return true;
    case TControlClass::GroupBox:
    case TControlClass::Label:
        return false;
    }
    return false;
}

std::vector<std::string> TabSequence(const TFormLayout& form)
{
    std::vector<std::string> sequence;
    AppendTabSequence(form, "", sequence);
    return sequence;
}

} // namespace ui
