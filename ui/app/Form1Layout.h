#pragma once
// The layout of the main window Form1: three calculators side by side, each in a captioned group box.

#include "ui/forms/FormLayout.h"

namespace ui {

const TFormLayout& Form1Layout();

} // namespace ui
