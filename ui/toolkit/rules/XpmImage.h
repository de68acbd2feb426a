#pragma once
// Reads a picture kept as XPM text (the form the program's icon is kept in): a header line
// "<width> <height> <colours> <characters per pixel>", one line per colour "<chars> c #RRGGBB" or
// "<chars> c None" (transparent), then one line per row.

#include <optional>

#include "ui/toolkit/Types.h"

namespace toolkit {

// The picture, or nothing when the text is no such XPM (too few lines, an unknown colour key).
std::optional<TIconImage> DecodeXpm(const char* const* lines, int lineCount);

} // namespace toolkit
