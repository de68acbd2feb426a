#pragma once
// The layout of the main window Form1: three calculators side by side, each in a captioned group box.

#include "ui/forms/FormLayout.h"

namespace ui {

// The main window's own command in its window menu, which opens the order window (on the page a
// link beside the window, without the menu's closing "…").
inline constexpr char kOrderWindowCommand[] = "Смета…";

const TFormLayout& Form1Layout();

} // namespace ui
