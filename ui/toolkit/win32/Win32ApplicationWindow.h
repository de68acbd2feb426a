#pragma once
// The hidden application window: zero size at the centre of the primary screen, never drawn, the
// owner of every other window of the program and the carrier of its one taskbar entry, whose menu
// holds Restore, Minimize and Close. As a top-level window that no other owns it also gets the
// system's broadcasts: settings changes, a new taskbar, the end of the session.

#include <functional>
#include <string>

#include "ui/toolkit/Types.h"
#include "ui/toolkit/win32/Win32Window.h"

namespace toolkit::win32 {

class Win32Backend;

class ApplicationWindow final : public NativeWindow {
public:
    ApplicationWindow(Win32Backend& backend, const std::string& title, const TIconImage* icon);
    ~ApplicationWindow() override;

    // Shows the taskbar entry (minimised for the start-up request to show minimised), or hides it.
    void ShowEntry(bool minimized);
    void HideEntry();
    // Waits with showing a form until the entry is restored.
    void ShowOnRestore(class FormWindow* form) { pendingForm_ = form; }
    void FormGone(const FormWindow* form);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Restored();

    Win32Backend& backend_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool ownIcons_ = false;
    UINT taskbarCreated_ = 0;
    FormWindow* pendingForm_ = nullptr;
};

} // namespace toolkit::win32
