#pragma once
// The look of the information box that every backend builds alike: the text word-wrapped within
// half the primary monitor's width, a margin round it, one button centred below, the whole box
// centred on the monitor. Measures come in dialog units of the box's font, so the box grows with
// the font as a system message box does.

#include <string_view>
#include <vector>

#include "ui/toolkit/Types.h"

namespace toolkit {

// The font's average character width and its text height in pixels: one horizontal dialog unit
// is a quarter of the width, one vertical unit an eighth of the height.
struct TDialogUnits {
    int CharWidth = 6;
    int CharHeight = 13;
};

struct TInformationBoxLayout {
    TSize Client;  // the box's client area
    TRect Text;    // the label, in client coordinates
    TRect Button;  // the "OK" button, in client coordinates
};

// The widest the wrapped text may be on this monitor.
int InformationBoxWrapWidth(const TRect& primaryMonitor);
// `text`: the size the wrapped text takes (at most the wrap width wide).
TInformationBoxLayout LayOutInformationBox(TSize text, TDialogUnits units);
// The question box as the information box, with `buttons` buttons of that size side by side in
// the middle below the text, 4 units apart (the box widens for them).
struct TQuestionBoxLayout {
    TSize Client;
    TRect Text;
    std::vector<TRect> Buttons;  // from the left
};
TQuestionBoxLayout LayOutQuestionBox(TSize text, TDialogUnits units, int buttons);
// The top-left corner that centres a window of that outer size on the monitor.
TPoint CentreOnMonitor(TSize outer, const TRect& monitor);

// The caption the box's button carries, and those of the question box's.
inline constexpr std::string_view InformationBoxButtonCaption = "OK";
inline constexpr std::string_view QuestionBoxButtonCaptions[] = {"Да", "Нет", "Отмена"};

} // namespace toolkit
