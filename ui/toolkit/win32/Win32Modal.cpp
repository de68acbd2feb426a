/*
 * Scope guards for the time a box is open, and the monitor lookup they share with the box's
 * layout. One constructor notes activation and focus, ends a mouse capture and disables the
 * calling thread's other windows; its destructor undoes this in an order that matters. The other
 * guard moves the application window to the active window's monitor and later puts it back.
 */
#include "ui/toolkit/win32/Win32Modal.h"

namespace toolkit::win32 {

namespace {

struct Disabling {
    HWND applicationWindow;
    std::vector<HWND>* disabled;
};

// Windows that are already disabled are not recorded, so a nested modality leaves those of the
// outer one disabled when it ends.
BOOL CALLBACK DisableWindow(HWND window, LPARAM context)
{
    auto& disabling = *reinterpret_cast<Disabling*>(context);
    if (window != disabling.applicationWindow && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        disabling.disabled->push_back(window);
    }
    return TRUE;
}

} // namespace

// Both handles are read before anything is disabled, because disabling a window that holds the
// focus takes the focus away.
ProgramModality::ProgramModality(HWND applicationWindow) : activeBefore_(GetActiveWindow()), focusBefore_(GetFocus())
{
    if (HWND capture = GetCapture()) {
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
        ReleaseCapture();
    }
    Disabling disabling{applicationWindow, &disabled_};
    EnumThreadWindows(GetCurrentThreadId(), &DisableWindow, reinterpret_cast<LPARAM>(&disabling));
}

ProgramModality::~ProgramModality()
{
    // Enabling comes before activation, and must happen while the box still exists, or the system
    // could activate another program's window when the box goes. Recorded windows may have been
    // destroyed meanwhile.
    for (HWND window : disabled_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    if (activeBefore_ == nullptr || !IsWindow(activeBefore_) || !IsWindowVisible(activeBefore_))
        return;
    SetActiveWindow(activeBefore_);
    // A window of ours puts the focus back by itself on activation; a box of the system's (the
    // information box's nested error box) leaves it on the window, where Space presses nothing.
    if (focusBefore_ != nullptr && IsChild(activeBefore_, focusBefore_) && IsWindowVisible(focusBefore_) &&
        IsWindowEnabled(focusBefore_))
        SetFocus(focusBefore_);
}

RECT MonitorAreaOf(HWND window)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    HMONITOR monitor = window != nullptr ? MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY)
                                         : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (!GetMonitorInfoW(monitor, &info))
        return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return info.rcMonitor;
}

ApplicationWindowFollows::ApplicationWindowFollows(HWND applicationWindow, HWND active) : window_(applicationWindow)
{
    if (window_ == nullptr || active == nullptr ||
        MonitorFromWindow(active, MONITOR_DEFAULTTONEAREST) == MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST))
        return;
    RECT current;
    GetWindowRect(window_, &current);
    original_ = {current.left, current.top};
    const RECT area = MonitorAreaOf(active);
    // The top left corner goes to the centre: an area from 1920 to 3840 across and 0 to 1080 down
    // gives (2880, 540).
    SetWindowPos(window_, nullptr, (area.left + area.right) / 2, (area.top + area.bottom) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
    moved_ = true;
}

ApplicationWindowFollows::~ApplicationWindowFollows()
{
    if (moved_)
        SetWindowPos(window_, nullptr, original_.x, original_.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

} // namespace toolkit::win32
