/*
 * Answers two questions about layout data, without needing a live form: which row has a name, and
 * which classes take focus.
 */
#include "ui/forms/FormLayout.h"

#include <algorithm>

namespace ui {

const TControlLayout* FindControl(const TFormLayout& form, std::string_view name)
{
    const auto found = std::find_if(form.Controls.begin(), form.Controls.end(),
                                    [name](const TControlLayout& control) { return control.Name == name; });
    // Points into form.Controls, so it lasts only while that vector is unchanged.
    return found == form.Controls.end() ? nullptr : &*found;
}

bool TakesFocus(TControlClass controlClass)
{
    switch (controlClass) {
    case TControlClass::ComboBox:
    case TControlClass::Edit:
    case TControlClass::Button:
    case TControlClass::Grid:
        return true;
    case TControlClass::GroupBox:
    case TControlClass::Label:
        return false;
    }
    return false;
}

} // namespace ui
