#pragma once
// The window font "MS Sans Serif" on Linux: the Wine project's bitmap face, one strike per design
// density (13, 16 and 20 px text height), and beyond its strikes an outline face of the same
// metrics class, sized to the design font's text height. A bitmap is never drawn stretched.

#include <QFont>
#include <QString>

namespace toolkit::qt {

// The outline face that stands in where no strike fits, or where the Wine face is missing.
QString OutlineSansSerifFamily();

// "MS Sans Serif" of the given em size (pixels): the strike that fits it, else the outline face.
QFont WindowSansSerif(int emPixels);

} // namespace toolkit::qt
