// The system's file dialogs for one kind of file, modal to the whole program as the error box is:
// owned by the application window, every window of the program disabled meanwhile. Paths are
// UTF-16 here and UTF-8 at the seam, so a Cyrillic folder name reads the same under any code page.

#include "ui/toolkit/win32/Win32Api.h"

#include <commdlg.h>

#include "ui/toolkit/win32/Win32Backend.h"
#include "ui/toolkit/win32/Win32Modal.h"
#include "ui/toolkit/win32/Win32SystemLibrary.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace toolkit::win32 {

namespace {

// Long paths fit: the dialog reports a name that does not as a failure, not as a cut name.
constexpr DWORD PathCapacity = 32768;

// "Смета (*.csv)" then "*.csv", each ended by a zero, and a zero at the end of the list.
std::wstring FilterOf(const backend::FileDialogRequest& request)
{
    std::wstring filter = ToWide(request.FilterName);
    filter += L'\0';
    filter += L"*." + ToWide(request.Extension);
    filter += L'\0';
    return filter;
}

std::optional<std::string> RunFileDialog(Win32Backend& backend, const backend::FileDialogRequest& request, bool save)
{
    const std::wstring filter = FilterOf(request);
    const std::wstring title = ToWide(request.Title);
    const std::wstring extension = ToWide(request.Extension);
    std::wstring path = ToWide(request.FileName);
    path.resize(PathCapacity, L'\0');

    HWND owner = backend.ApplicationHandle();
    ApplicationWindowFollows follows(owner, GetActiveWindow());
    ProgramModality modality(owner);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = PathCapacity;
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // The program's working folder stays where it was; the dialog keeps its own last folder.
    // A missing folder is the program's to report, in its own words, as on every platform.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    using Run = BOOL(WINAPI*)(OPENFILENAMEW*);
    static const auto saving = SystemFunction<Run>(L"comdlg32.dll", "GetSaveFileNameW");
    static const auto opening = SystemFunction<Run>(L"comdlg32.dll", "GetOpenFileNameW");
    const Run run = save ? saving : opening;
    if (run == nullptr || !run(&dialog))
        return std::nullopt;
    path.resize(wcsnlen(path.c_str(), path.size()));
    return FromWide(path);
}

} // namespace

std::optional<std::string> Win32Backend::ChooseFileToSave(const backend::FileDialogRequest& request)
{
    return Quitting() ? std::nullopt : RunFileDialog(*this, request, true);
}

std::optional<std::string> Win32Backend::ChooseFileToOpen(const backend::FileDialogRequest& request)
{
    return Quitting() ? std::nullopt : RunFileDialog(*this, request, false);
}

} // namespace toolkit::win32
