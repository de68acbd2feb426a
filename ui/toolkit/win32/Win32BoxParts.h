#pragma once
// What the program's own boxes (the information box, the question box) are built of: the system's
// message-box font, the text measured in it, and the box window centred on the monitor of the
// window that was active, with its text and buttons.

#include <string>

#include "ui/toolkit/Types.h"
#include "ui/toolkit/rules/InformationBoxLayout.h"
#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

class MessageFont {
public:
    MessageFont();
    MessageFont(const MessageFont&) = delete;
    MessageFont& operator=(const MessageFont&) = delete;
    ~MessageFont();
    // The font when it could not be read: the dialogs' default one.
    HFONT Get() const { return font_ != nullptr ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

private:
    HFONT font_ = nullptr;
};

struct MeasuredBoxText {
    TSize Text;
    TDialogUnits Units;
};

// The text wrapped within the primary monitor's wrap width, and the font's dialog units, as the
// system measures a dialog's font: the average width of the Latin letters and the text height.
MeasuredBoxText MeasureBoxText(HFONT font, const std::wstring& text);

// A box window of that class (ours) with that client size, owned by `owner`, centred on the
// monitor of `active` (the primary one for none); created hidden.
HWND CreateBoxWindow(const wchar_t* windowClass, const std::string& caption, TSize client, HWND owner, HWND active);
// The box's word-wrapped text, and a push button with that identifier, in the box's font.
HWND CreateBoxText(HWND box, const std::wstring& text, const TRect& place, HFONT font);
HWND CreateBoxButton(HWND box, std::string_view caption, const TRect& place, int id, bool isDefault, HFONT font);

} // namespace toolkit::win32
