// Push buttons: a click, Space, or Enter while the button has the focus calls the front. The dialog
// manager presses a default button on Enter, so a button is the default one exactly while it has
// the focus (and looks it), however the focus came; no button is one otherwise.

#include "ui/toolkit/win32/Win32Controls.h"
#include "ui/toolkit/win32/Win32Peer.h"
#include "ui/toolkit/win32/Win32PopupMenu.h"

namespace toolkit::win32 {

namespace {

class ButtonWindow final : public Win32WinPeer<backend::ButtonPeer> {
public:
    ButtonWindow(Win32Backend& backend, const backend::ControlPeer& parent, const TRect& bounds,
                 backend::ButtonEvents& events)
        : Win32WinPeer(backend), events_(events)
    {
        CreateChild(L"BUTTON", BS_PUSHBUTTON, 0, parent, bounds);
    }

    void Notified(WORD code) override
    {
        if (code == BN_CLICKED)
            events_.Clicked();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The menu keys ask the box the button stands in for its context menu.
        if (AnswersContextMenuKey(message, wParam, [this] {
                SendMessageW(GetParent(Handle()), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Handle()), -1);
            }))
            return 0;
        switch (message) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            focused_ = message == WM_SETFOCUS;
            SendMessageW(Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            break;
        case BM_SETSTYLE:
            // The dialog manager's Tab takes the default look from every button and gives it back
            // only to the dialog's default button, which our windows have none of: whoever asks,
            // the button is the default one exactly while it has the focus.
            wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | (focused_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            break;
        default:
            break;
        }
        // After Tab the dialog manager takes the default look from every button, the one just
        // focused included: it keeps it, or Enter would press nothing.
        if (message == BM_SETSTYLE && GetFocus() == Handle())
            wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_DEFPUSHBUTTON;
        return Default(message, wParam, lParam);
    }

private:
    backend::ButtonEvents& events_;
    bool focused_ = false;
};

} // namespace

std::unique_ptr<backend::ButtonPeer> CreateButtonPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                      const TRect& bounds, backend::ButtonEvents& events)
{
    return std::make_unique<ButtonWindow>(backend, parent, bounds, events);
}

} // namespace toolkit::win32
