#pragma once
// The one place where text crosses between the layer (UTF-8) and Windows: the wide (UTF-16) API
// for everything shown (captions, edit parts, the message box, the executable's file name), and
// the ANSI code page of the system (Windows-1251 on a Russian system) where the program speaks
// ANSI: typed characters and the clipboard's ANSI text. A character the code page lacks becomes '?'.

#include <string>
#include <string_view>

#include "ui/toolkit/Types.h"
#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

std::wstring ToWide(std::string_view utf8);
std::string FromWide(std::wstring_view wide);

std::string ToAnsi(std::string_view utf8);
std::string FromAnsi(std::string_view ansi);

// A typed character (one UTF-16 unit of WM_CHAR) as one byte of the ANSI code page, and back.
char AnsiByteOf(wchar_t character);
wchar_t WideOfAnsiByte(char byte);

// The text of a window, and of an edit control with its highlighted range counted in characters.
std::string WindowText(HWND window);
TEditState EditStateOf(HWND edit);
void SetEditState(HWND edit, const TEditState& state);

} // namespace toolkit::win32
