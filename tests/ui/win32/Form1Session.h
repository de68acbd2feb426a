#pragma once
// Form1 started once for a whole test program, as Project1 starts it, and each case from the
// window as it comes up: entry 0 in every list, "1" in every field, no results, the window active.

#include <gtest/gtest.h>

#include <string>

#include "Win32Testing.h"
#include "ui/app/Unit1.h"

namespace win32test {

inline const wchar_t* const ErrorBoxClass = L"#32770";
inline const wchar_t* const InformationBoxClass = L"KubaturnikInformationBox";

std::string Utf8(const std::wstring& text);
// A control's native text, in UTF-8.
std::string NativeText(const toolkit::TControl* control);

// The font that a control draws with, as the system realised it, and its text's width in it.
struct Realised {
    int Charset = 0;
    std::string Face;
    bool Bold = false;
    int TextHeight = 0;
    int TextWidth = 0;
};
Realised RealisedFontOf(HWND control);

// Registers the program's start-up and end with GoogleTest; call it in main before RUN_ALL_TESTS.
void AddForm1Program();
// Where the focus was when the window first came up.
HWND Form1FirstFocus();
// The highlighted range of that control then (EM_GETSEL: start in the low word, end in the high).
DWORD Form1FirstSelection();

class Form1Case : public testing::Test {
protected:
    void SetUp() override;

    static void Click(const toolkit::TButton* button);
    // Clicks the button and returns the error box's text ("<no box>" when none opened); the box is
    // closed with its OK button.
    static std::string ClickForErrorText(const toolkit::TButton* button);
};

} // namespace win32test
