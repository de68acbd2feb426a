/*
 * Answers density questions through newer system calls looked up by name, falling back to the
 * older ones where a lookup or call fails. Each looked-up pointer is kept in a function-level
 * static, so the search happens once, and a missing function is remembered as null.
 */
#include "ui/toolkit/win32/Win32Density.h"

namespace toolkit::win32 {

namespace {

// A function of a system DLL that older systems lack, or null.
template <class Function>
Function SystemFunction(const wchar_t* library, const char* name)
{
    // A module already in the process is used as it is. One loaded here is never freed, because
    // the callers keep pointers into it.
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr)
        module = LoadLibraryW(library);
    return module != nullptr ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                             : nullptr;
}

int SystemPixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
}

} // namespace

int MonitorPixelsPerInch(HMONITOR monitor)
{
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor = SystemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    UINT x = 0, y = 0;
    constexpr int EffectiveDensity = 0; // MDT_EFFECTIVE_DPI
    // A null monitor, a failed call or a zero density all end in the system's single density.
    if (getDpiForMonitor != nullptr && monitor != nullptr && getDpiForMonitor(monitor, EffectiveDensity, &x, &y) == S_OK &&
        y > 0)
        return static_cast<int>(y);
    return SystemPixelsPerInch();
}

int PrimaryMonitorPixelsPerInch()
{
    // The primary monitor's top left corner is the desktop's origin, so this point finds it.
    return MonitorPixelsPerInch(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

RECT OuterFrameAround(const RECT& client, DWORD style, DWORD extendedStyle, int pixelsPerInch)
{
    using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = SystemFunction<AdjustForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
    RECT outer = client;
    if (adjustForDpi == nullptr ||
        !adjustForDpi(&outer, style, FALSE, extendedStyle, static_cast<UINT>(pixelsPerInch))) {
        // Starts again from the client area, in case the failed call changed the rectangle. The
        // fallback takes no density, so pixelsPerInch has no effect on it.
        outer = client;
        AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    }
    return outer;
}

} // namespace toolkit::win32
