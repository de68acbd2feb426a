/*
 * Finds InitCommonControlsEx at run time and remembers which classes it has registered, so
 * repeated requests cost only a bit test.
 */
#include "ui/toolkit/win32/Win32CommonControls.h"

#include <commctrl.h>

namespace toolkit::win32 {

bool CommonControlsReady(DWORD classes)
{
    using Initialize = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    // Runs once: a failed load is remembered too, and every later call returns false.
    static const Initialize initialize = []() -> Initialize {
        HMODULE library = LoadLibraryW(L"comctl32.dll");
        return library == nullptr ? nullptr
                                  : reinterpret_cast<Initialize>(
                                        reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
    }();
    static DWORD registered = 0;
    if (initialize == nullptr)
        return false;
    // With 0x1 registered, a request for 0x5 still goes to the library.
    if ((registered & classes) == classes)
        return true;
    const INITCOMMONCONTROLSEX request{sizeof(INITCOMMONCONTROLSEX), classes};
    if (initialize(&request) == FALSE)
        return false;
    registered |= classes;
    return true;
}

} // namespace toolkit::win32
