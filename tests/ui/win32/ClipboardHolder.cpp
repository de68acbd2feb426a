// Another program that holds the clipboard open: it opens it, says so through a named event, and
// closes it when told (or after 20 s).

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

int main()
{
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr),
                                  nullptr);
    HANDLE held = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"Kubaturnik.Test.ClipboardHeld");
    HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, L"Kubaturnik.Test.ClipboardRelease");
    if (window == nullptr || held == nullptr || release == nullptr || !OpenClipboard(window))
        return 1;
    SetEvent(held);
    WaitForSingleObject(release, 20000);
    CloseClipboard();
    return 0;
}
