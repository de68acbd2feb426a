#pragma once
// One native window and the object that handles its messages. Every window of this backend, of
// our own classes and of the system's (EDIT, BUTTON ...), is subclassed the same way: its messages
// go to WindowProc, which passes what it does not handle to the class's own procedure. Notifications
// that a control sends to its parent (WM_COMMAND, WM_NOTIFY) are handed back to the control's object.

#include <string>

#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

class NativeWindow {
public:
    NativeWindow() = default;
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    virtual ~NativeWindow();

    HWND Handle() const { return handle_; }
    // The object of a window of this backend; null for any other window.
    static NativeWindow* FromHandle(HWND window);

    // A notification from this control to its parent (the WM_COMMAND code), handed back to it.
    virtual void Notified(WORD /*code*/) {}
    // A common control's notification to its parent (WM_NOTIFY), handed back to it: false leaves
    // it to the parent's default, else `result` is the answer.
    virtual bool Notified(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    // The window that this one names for the system's accessibility (a label's focus control).
    virtual HWND NamedWindow() const { return nullptr; }
    // The window that holds the keyboard focus when this control has it (a list's edit part).
    virtual HWND FocusWindow() const { return handle_; }

protected:
    // Takes over a freshly created window (null: creation failed, which leaves no window). An
    // owned window is destroyed with its object; another (a part of a system control) only let go.
    void Attach(HWND window, bool owned = true);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();

    HWND handle_ = nullptr;
    WNDPROC previous_ = nullptr;
    bool owned_ = true;
};

// Hands a control's notification (WM_COMMAND from a child, or from the dialog manager on a
// control's behalf) back to the control; false when it came from no control of ours.
bool ReflectCommand(WPARAM wParam, LPARAM lParam);
// Hands a WM_NOTIFY back to the control that sent it; false when no control of ours took it.
bool ReflectNotify(LPARAM lParam, LRESULT& result);

// A window class of our own (registered once, on first use), with the button-face background and
// the default arrow cursor; its procedure is the default one until NativeWindow::Attach.
const wchar_t* OwnWindowClass(const wchar_t* name, UINT style = 0);

// The next free child-window identifier: unique, and clear of IDOK, IDCANCEL and the other
// identifiers that the dialog manager sends.
HMENU NextControlId();

} // namespace toolkit::win32
