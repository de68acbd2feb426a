#pragma once
// A window described as data: the form's own properties and its controls in creation order.
// The builder walks this description once when the form is created; nothing of it is stored.

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/Types.h"

namespace ui {

enum class TControlClass { GroupBox, Label, ComboBox, Edit, Button, Grid };

inline constexpr int NoTabOrder = -1;

struct TControlLayout {
    TControlClass Class;
    std::string Name;
    std::string Parent;  // the name of its group box; empty for a child of the form itself
    int Left;            // pixels at 96 dpi, from the top left of the parent's client area
    int Top;
    int Width;
    int Height;
    std::string Caption;  // caption of a group box, label or button; initial text of a field
    std::vector<std::string> Items;  // entries of a list, in their order; entry 0 selected at start
    bool Bold = false;
    int TabOrder = NoTabOrder;  // order among the siblings; NoTabOrder for labels
    std::string OnClick;        // name of the bound handler, empty when none
    std::string OnKeyPress;
    std::string FocusControl;   // a caption label names the list, field or result label it captions
    std::string AccessibleDescription;
    std::string AccessibleName = {};  // for a control no caption label names
    std::vector<toolkit::TGridColumn> Columns = {};  // a grid's, left to right
};

struct TFormLayout {
    std::string Name;
    std::string Caption;
    int Left;  // the window's place on the screen
    int Top;
    int ClientWidth;
    int ClientHeight;
    std::string FontName;  // the font of the form and of every control
    int FontHeight;        // pixels, negative: the character height without internal leading
    int DesignPixelsPerInch;
    int DesignTextHeight;
    std::vector<TControlLayout> Controls;  // in creation order, each after its parent
};

// The control of that name, or nullptr.
const TControlLayout* FindControl(const TFormLayout& form, std::string_view name);

// Whether a control of the class can hold the keyboard focus (group boxes and labels cannot).
bool TakesFocus(TControlClass controlClass);

} // namespace ui
