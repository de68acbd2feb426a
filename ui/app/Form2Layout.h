#pragma once
// The layout of the order window Form2 («Смета»): the editor of one line above the grid of the
// order's lines, the selected line's explanation under it, the order's note, number, date and VAT
// choice, and the totals at the foot.

#include "ui/forms/FormLayout.h"

namespace ui {

const TFormLayout& Form2Layout();

} // namespace ui
