/*
 * Creates a tooltip window on the first non-empty text and afterwards only updates it. Show
 * registers the control as the window's single tool, then on each call sends the current text and
 * switches the tooltip on or off. Later calls must therefore pass the same control, as the tool is
 * found again by its parent and handle.
 */
#include "ui/toolkit/win32/Win32Tooltip.h"

#include <commctrl.h>

namespace toolkit::win32 {

namespace {

// The tooltip class, registered by the common controls library; false when it cannot be had.
bool TooltipClassReady()
{
    // Runs once per process, so a failure is remembered too and not retried. The library stays
    // loaded, because the window class lives in it.
    static const bool ready = [] {
        HMODULE library = LoadLibraryW(L"comctl32.dll");
        if (library == nullptr)
            return false;
        using Initialize = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        auto initialize = reinterpret_cast<Initialize>(reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
        return initialize != nullptr && initialize(&classes) != FALSE;
    }();
    return ready;
}

TOOLINFOW ToolOf(HWND control, wchar_t* text)
{
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V1_SIZE; // understood by every version of the library
    // The id is a window handle, and the tooltip subclasses that window to see its mouse messages,
    // so nobody has to relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    return tool;
}

} // namespace

Tooltip::~Tooltip()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void Tooltip::Show(HWND control, const std::wstring& text)
{
    if (window_ == nullptr) {
        // Clearing a tooltip that was never made loads and creates nothing.
        if (text.empty() || !TooltipClassReady())
            return;
        window_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetAncestor(control, GA_ROOT),
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        if (window_ == nullptr)
            return;
        text_ = text;
        TOOLINFOW tool = ToolOf(control, text_.data());
        SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    text_ = text;
    // Built anew because assigning text_ may move its buffer, which would leave an earlier pointer
    // dangling.
    TOOLINFOW tool = ToolOf(control, text_.data());
    SendMessageW(window_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(window_, TTM_ACTIVATE, text.empty() ? FALSE : TRUE, 0);
}

} // namespace toolkit::win32
