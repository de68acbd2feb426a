#pragma once
// What every Win32 peer does alike: it owns one native window and forwards the common properties
// to it. Child controls are created hidden and sized by the front right after.

#include "ui/toolkit/Peers.h"
#include "ui/toolkit/win32/Win32Backend.h"
#include "ui/toolkit/win32/Win32Text.h"
#include "ui/toolkit/win32/Win32Window.h"

namespace toolkit::win32 {

inline HWND HandleOf(const backend::ControlPeer& peer)
{
    return static_cast<HWND>(peer.NativeHandle());
}

template <class Interface>
class Win32Peer : public Interface, public NativeWindow {
public:
    explicit Win32Peer(Win32Backend& backend) : backend_(backend) {}

    void SetBounds(const TRect& bounds) override
    {
        if (bounds == placed_)
            return; // created there already, or put there before
        placed_ = bounds;
        SetWindowPos(Handle(), nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void SetText(const std::string& text) override { SetWindowTextW(Handle(), ToWide(text).c_str()); }
    void SetFont(const TFont& font) override
    {
        // A window not on the screen yet needs no repainting.
        const BOOL redraw = IsWindowVisible(Handle());
        SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(backend_.FontCache().Get(font)), redraw);
    }
    // Each call on a window costs the system a round trip: only changes are passed on.
    void SetVisible(bool visible) override
    {
        if (IsStyled(WS_VISIBLE) != visible)
            ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
    }
    void SetEnabled(bool enabled) override
    {
        if (IsStyled(WS_DISABLED) == enabled)
            EnableWindow(Handle(), enabled ? TRUE : FALSE);
    }
    // Windows' accessibility takes a control's name from its own text and from the label that
    // stands before it; there is nothing to store.
    void SetAccessibleName(const std::string&) override {}
    void SetAccessibleDescription(const std::string&) override {}
    void* NativeHandle() const override { return Handle(); }

protected:
    Win32Backend& Owner() const { return backend_; }
    bool IsStyled(DWORD style) const { return (GetWindowLongPtrW(Handle(), GWL_STYLE) & style) != 0; }

    // Created where it stands, and visible: the front shows its controls unless told otherwise,
    // and the window they stand in is hidden until it is shown whole.
    void CreateChild(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, const backend::ControlPeer& parent,
                     const TRect& bounds)
    {
        placed_ = bounds;
        Attach(CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                               bounds.Left, bounds.Top, bounds.Width, bounds.Height, HandleOf(parent), NextControlId(),
                               GetModuleHandleW(nullptr), nullptr));
    }

private:
    Win32Backend& backend_;
    TRect placed_;
};

// A peer that can take the keyboard focus: a tab stop carries WS_TABSTOP, which the dialog
// manager's Tab walks.
template <class Interface>
class Win32WinPeer : public Win32Peer<Interface> {
public:
    using Win32Peer<Interface>::Win32Peer;

    void SetTabStop(bool tabStop) override
    {
        LONG_PTR style = GetWindowLongPtrW(this->Handle(), GWL_STYLE);
        const LONG_PTR wanted = tabStop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        if (wanted != style)
            SetWindowLongPtrW(this->Handle(), GWL_STYLE, wanted);
    }
    // Straight to the window that holds the focus (a list's edit part): going through the list
    // would move the focus twice, and a window that has it already is left alone.
    void SetFocus() override
    {
        if (GetFocus() != this->FocusWindow())
            ::SetFocus(this->FocusWindow());
    }
    bool Focused() const override { return GetFocus() != nullptr && GetFocus() == this->FocusWindow(); }
};

} // namespace toolkit::win32
