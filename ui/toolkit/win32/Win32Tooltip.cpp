#include "ui/toolkit/win32/Win32Tooltip.h"

#include <commctrl.h>

#include "ui/toolkit/win32/Win32CommonControls.h"

namespace toolkit::win32 {

namespace {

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
        if (text.empty() || !CommonControlsReady(ICC_WIN95_CLASSES))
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
    TOOLINFOW tool = ToolOf(control, text_.data());
    SendMessageW(window_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(window_, TTM_ACTIVATE, text.empty() ? FALSE : TRUE, 0);
}

} // namespace toolkit::win32
