#pragma once
// What makes a box modal to the whole program, for as long as the object lives: a mouse capture
// ends first, every visible and enabled top-level window of the program is disabled (the
// application window stays enabled, so that the taskbar entry still answers), and at the end
// exactly those are enabled again and the window that was active gets the activation back, with
// the keyboard focus where it was.

#include <vector>

#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

class ProgramModality {
public:
    explicit ProgramModality(HWND applicationWindow);
    ProgramModality(const ProgramModality&) = delete;
    ProgramModality& operator=(const ProgramModality&) = delete;
    ~ProgramModality();

    HWND ActiveBefore() const { return activeBefore_; }

private:
    HWND activeBefore_ = nullptr;
    HWND focusBefore_ = nullptr;
    std::vector<HWND> disabled_;
};

// While the object lives, the application window stands at the centre of the monitor of `active`
// when that is another monitor than its own (a system message box appears on its owner's monitor);
// never resized, activated or restacked.
class ApplicationWindowFollows {
public:
    ApplicationWindowFollows(HWND applicationWindow, HWND active);
    ApplicationWindowFollows(const ApplicationWindowFollows&) = delete;
    ApplicationWindowFollows& operator=(const ApplicationWindowFollows&) = delete;
    ~ApplicationWindowFollows();

private:
    HWND window_;
    bool moved_ = false;
    POINT original_{0, 0};
};

// The whole area of the monitor that shows `window` (the primary one for none).
RECT MonitorAreaOf(HWND window);

} // namespace toolkit::win32
