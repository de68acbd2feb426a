// Single-line edit fields: every typed character passes the front's KeyPressed first, as one byte
// of the ANSI code page.

#include "ui/toolkit/win32/Win32Controls.h"
#include "ui/toolkit/win32/Win32Peer.h"

namespace toolkit::win32 {

namespace {

class EditWindow final : public Win32WinPeer<backend::EditPeer> {
public:
    EditWindow(Win32Backend& backend, const backend::ControlPeer& parent, const TRect& bounds,
               backend::EditEvents& events)
        : Win32WinPeer(backend), events_(events)
    {
        CreateChild(L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent, bounds);
        SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0); // no length limit of the field's own
    }

    TEditState EditState() const override { return EditStateOf(Handle()); }
    void SetEditState(const TEditState& state) override { win32::SetEditState(Handle(), state); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Enter is the field's, as a typed character, never the dialog manager's (which has no
        // default button to press here).
        if (message == WM_GETDLGCODE) {
            const auto* asked = reinterpret_cast<const MSG*>(lParam);
            const LRESULT code = Default(message, wParam, lParam);
            const bool enter = asked != nullptr && asked->message == WM_KEYDOWN && asked->wParam == VK_RETURN;
            return enter ? code | DLGC_WANTALLKEYS : code;
        }
        if (message != WM_CHAR)
            return Default(message, wParam, lParam);
        const char key = AnsiByteOf(static_cast<wchar_t>(wParam));
        const char answer = events_.KeyPressed(key);
        if (answer == 0)
            return 0;
        if (answer == key)
            return Default(message, wParam, lParam); // the keystroke with its own editing effect
        return Default(message, static_cast<WPARAM>(WideOfAnsiByte(answer)), lParam);
    }

private:
    backend::EditEvents& events_;
};

} // namespace

std::unique_ptr<backend::EditPeer> CreateEditPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                  const TRect& bounds, backend::EditEvents& events)
{
    return std::make_unique<EditWindow>(backend, parent, bounds, events);
}

} // namespace toolkit::win32
