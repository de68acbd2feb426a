// The baseline of the Windows start-up measure: a plain Win32 program with the calculator's
// native controls (3 frames, 17 labels, 8 drop-down lists with their entries, 3 fields, 3 buttons)
// in one dialog-frame window, created directly, without our control layer or frame.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

namespace {

// A new control draws with the system font until WM_SETFONT arrives. It does not take ownership of
// the font, so the font must exist as long as the control.
HWND Child(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int x, int y, int w, int h,
           HFONT font)
{
    HWND child = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Ends the message loop without destroying the window, which goes when the process exits.
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // Win32 takes a system colour index plus one in place of a brush, so that index 0 cannot be
    // mistaken for no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    // Created without WS_VISIBLE, so that nothing shows until all the controls are in place.
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, L"BareWindow", L"Bare window", WS_CAPTION | WS_SYSMENU, 358,
                                  158, 744, 206, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // A negative height asks for the height of the characters, not of the whole cell.
    HFONT regular = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
    HFONT bold = CreateFontW(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
    const int labelsPerFrame[3] = {6, 5, 6};
    const int listsPerFrame[3] = {3, 2, 3};
    for (int frame = 0; frame < 3; ++frame) {
        const int left = frame * 248;
        Child(window, L"BUTTON", L"Frame", BS_GROUPBOX, left, 0, 249, 177, bold);
        for (int i = 0; i < labelsPerFrame[frame]; ++i)
            Child(window, L"STATIC", L"Label", 0, left + 8, 24 + 24 * i, 120, 13, i == 4 ? bold : regular);
        for (int i = 0; i < listsPerFrame[frame]; ++i) {
            // The height of a drop-down box includes its opened list: 21 + 104 + 2 = 127.
            HWND list = Child(window, L"COMBOBOX", L"", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, left + 136, 24 + 24 * i,
                              100, 21 + 8 * 13 + 2, regular);
            // The second list of the middle frame gets the entries 10 to 100, the others 10 to 14.
            const int entries = frame == 1 && i == 1 ? 91 : 5;
            for (int entry = 0; entry < entries; ++entry)
                SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(10 + entry).c_str()));
            SendMessageW(list, CB_SETCURSEL, 0, 0);
        }
        Child(window, L"EDIT", L"1", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, left + 76, 96, 153, 21, regular);
        Child(window, L"BUTTON", L"Calculate", BS_PUSHBUTTON | WS_TABSTOP, left + 8, 120, 225, 25, regular);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab and the other dialog keys among the controls. A message it has processed is
        // already dealt with and must not be dispatched again.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
