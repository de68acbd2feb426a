// Push buttons: a click, Space, or Enter while the button has the focus calls the front. The dialog
// manager presses a default button on Enter, so a button is the default one exactly while it has
// the focus (and looks it); no button is one otherwise.

#include "ui/toolkit/win32/Win32Controls.h"
#include "ui/toolkit/win32/Win32Peer.h"

namespace toolkit::win32 {

namespace {

class ButtonWindow final : public Win32WinPeer<backend::ButtonPeer> {
public:
    ButtonWindow(Win32Backend& backend, const backend::ControlPeer& parent, backend::ButtonEvents& events)
        : Win32WinPeer(backend), events_(events)
    {
        CreateChild(L"BUTTON", BS_PUSHBUTTON, 0, parent);
    }

    void Notified(WORD code) override
    {
        if (code == BN_CLICKED)
            events_.Clicked();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
            const WPARAM style = message == WM_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            SendMessageW(Handle(), BM_SETSTYLE, style, TRUE);
        }
        // After Tab the dialog manager takes the default look from every button, the one just
        // focused included: it keeps it, or Enter would press nothing.
        if (message == BM_SETSTYLE && GetFocus() == Handle())
            wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_DEFPUSHBUTTON;
        return Default(message, wParam, lParam);
    }

private:
    backend::ButtonEvents& events_;
};

} // namespace

std::unique_ptr<backend::ButtonPeer> CreateButtonPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                      backend::ButtonEvents& events)
{
    return std::make_unique<ButtonWindow>(backend, parent, events);
}

} // namespace toolkit::win32
