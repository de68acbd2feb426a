#include "ui/toolkit/win32/Win32CyrillicFaces.h"

#include <string>
#include <vector>

#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool HasCyrillic(std::wstring_view face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = RUSSIAN_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, &NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The Cyrillic files of a face, the set drawn for the screen's density first: Windows' "e" files
// are the 96 dpi strikes, its "f" files those for large fonts (120 dpi and more).
std::vector<std::wstring> CyrillicFilesOf(std::wstring_view face, int pixelsPerInch)
{
    if (face != L"MS Sans Serif")
        return {};
    if (pixelsPerInch >= 120)
        return {L"sseriffr.fon", L"sserifer.fon"};
    return {L"sserifer.fon", L"sseriffr.fon"};
}

} // namespace

void ProvideCyrillicFace(std::wstring_view face, int pixelsPerInch)
{
    const std::vector<std::wstring> files = CyrillicFilesOf(face, pixelsPerInch);
    if (files.empty() || HasCyrillic(face))
        return;
    wchar_t windows[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    for (const std::wstring& file : files) {
        const std::wstring path = std::wstring(windows) + L"\\Fonts\\" + file;
        if (AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr) > 0)
            return;
    }
}

} // namespace toolkit::win32
