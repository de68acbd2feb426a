#pragma once
// The window's Russian texts need a face with Cyrillic letters. Windows ships its bitmap "MS Sans
// Serif" as one file per code page and loads only the one of the system's code page: under a
// Western code page (1252) a font of that face asked for with the Cyrillic character set turns into
// whatever the font mapper substitutes, measured and drawn differently and without a bold. The
// Cyrillic files are in the system's font folder all the same: loaded for this process alone, they
// give the window the same face, widths and bold as on a Russian system.

#include <string_view>

namespace toolkit::win32 {

// Makes the face's Cyrillic strikes available to this process when the system has not loaded them;
// a face with Cyrillic already, one we know no files of, or files that are missing change nothing.
// Call it before the first font of the face is created: the system keeps a font as it first found it.
void ProvideCyrillicFace(std::wstring_view face, int pixelsPerInch);

} // namespace toolkit::win32
