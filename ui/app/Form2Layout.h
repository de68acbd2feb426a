#pragma once
// The layout of the order window Form2 («Смета»): the editor of one line above the grid of the
// order's lines, the selected line's explanation under it, the order's note, number, date and VAT
// choice, and the totals at the foot.

#include <string>
#include <vector>

#include "ui/forms/FormLayout.h"

namespace ui {

const TFormLayout& Form2Layout();

// The signs of the order's texts beyond the Cyrillic letters, and the faces the window may take
// for them, the layout's own first (Backend::FaceWithCharacters picks).
inline constexpr char OrderSigns[] = "×³₽⌀";
std::vector<std::string> Form2Faces();

} // namespace ui
