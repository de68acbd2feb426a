#pragma once
// Plain value types shared by the control layer and its backends. No toolkit type appears here.

#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// A font as the layout gives it. Height in pixels: negative is the character height (the em size
// without internal leading), positive the whole cell height, as the window descriptions count it.
// The default, no name and height 0, is the backend's own default font.
struct TFont {
    std::string Name;
    int Height = 0;
    bool Bold = false;
    friend bool operator==(const TFont&, const TFont&) = default;
};

// The text of an edit part with its highlighted range. Positions count characters (code points),
// not bytes; SelStart is where the highlight begins, or the caret when SelLength is 0.
struct TEditState {
    std::string Text;
    int SelStart = 0;
    int SelLength = 0;
    friend bool operator==(const TEditState&, const TEditState&) = default;
};

// A list's answer to a typed character or Backspace (see ComboCompletion.h).
struct TComboAnswer {
    bool Consumed = false;   // false: the edit part takes the keystroke itself; the edit is reported then
    int Index = -1;          // the selected entry afterwards (-1: none)
    TEditState Shown;        // what the edit part shows afterwards (when consumed)
    friend bool operator==(const TComboAnswer&, const TComboAnswer&) = default;
};

// A column of a grid: its header, its width in pixels and how its cells' texts stand in it.
enum class TAlignment { Left, Right, Center };

struct TGridColumn {
    std::string Caption;
    int Width = 64;
    TAlignment Alignment = TAlignment::Left;
    friend bool operator==(const TGridColumn&, const TGridColumn&) = default;
};

// A key with its modifiers that a form answers wherever its focus is (Ctrl+E, Ctrl+Z). Key: the
// Windows virtual-key code ('A' to 'Z' for letters, 0x0D for Enter).
struct TShortCut {
    int Key = 0;
    bool Ctrl = false;
    bool Shift = false;
    friend bool operator==(const TShortCut&, const TShortCut&) = default;
};

// The keys of a grid that the application answers; Enter also stands for a double click on a row,
// Copy for Ctrl+C.
enum class TGridKey { Insert, Delete, Enter, Copy };

// How the starter of the process asked for the first window to be shown.
enum class TShowRequest { Normal, Maximized, MinimizedNoActivate };

// A 32-bit ARGB picture (0xAARRGGBB per pixel, rows from the top); alpha is 0 or 255 only, the
// transparency mask of a 24-bit icon.
struct TIconImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// What the screen offers: the primary monitor's whole area and the pixel density.
struct TScreenMetrics {
    TRect PrimaryMonitor;
    int PixelsPerInch = 96;
};

} // namespace toolkit
