// Push buttons: a click, Space, or Enter while the button has the focus (the dialog manager turns
// that into the same notification) calls the front.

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
