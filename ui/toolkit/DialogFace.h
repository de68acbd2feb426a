#pragma once
// The Windows dialog face that window layouts are designed in, which each backend draws itself
// (Win32) or by a stand-in of the same widths (Qt: the Wine project's bitmap face; the page: that
// face, else outline faces close to it): its name, and its figures at 96 dpi (8 pt). A layout that
// wants it names it; the plain TFont carries no face of its own.

namespace toolkit {

inline constexpr char DialogFaceName[] = "MS Sans Serif";
// Pixels: the em without internal leading (a TFont height of -11), and the line its text takes.
inline constexpr int DialogFaceCharacterHeight = 11;
inline constexpr int DialogFaceLineHeight = 13;

} // namespace toolkit
