// Editable drop-down lists: a system COMBOBOX (CBS_DROPDOWN), whose edit part is subclassed so that
// typed characters and Backspace go to the front's completion rules first. The front decides which
// entry is selected; this peer keeps the native selection equal to it and reports the user's picks,
// arrow steps and every other change of the edit text.

#include <algorithm>

#include "ui/toolkit/win32/Win32Controls.h"
#include "ui/toolkit/win32/Win32Peer.h"

namespace toolkit::win32 {

namespace {

class ComboBoxWindow;

// The edit part of a list.
class ComboEdit final : public NativeWindow {
public:
    ComboEdit(HWND edit, ComboBoxWindow& list) : list_(list) { Attach(edit, false); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    ComboBoxWindow& list_;
};

class ComboBoxWindow final : public Win32WinPeer<backend::ComboBoxPeer> {
public:
    ComboBoxWindow(Win32Backend& backend, const backend::ControlPeer& parent, const TRect& bounds,
                   backend::ComboBoxEvents& events)
        : Win32WinPeer(backend), events_(events), bounds_(bounds)
    {
        // As high as the closed list and the opened one of DropDownCount entries together.
        CreateChild(L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0, parent, DroppedBounds());
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (GetComboBoxInfo(Handle(), &info) && info.hwndItem != nullptr)
            edit_ = std::make_unique<ComboEdit>(info.hwndItem, *this);
    }

    // Each change of a list's size costs the system a good deal (it moves the list's drop-down
    // window too): sizes are applied once the bounds are known, and only when they change.
    void SetBounds(const TRect& bounds) override
    {
        if (bounds == bounds_)
            return;
        bounds_ = bounds;
        ApplyHeights();
    }
    void SetFont(const TFont& font) override
    {
        Win32WinPeer::SetFont(font);
        // On a scaled screen the entries grow with their text.
        itemHeight_ = std::max(backend::ListItemHeight, Owner().FontCache().Measure(font, "").Height);
        if (bounds_.Height > 0)
            ApplyHeights();
    }
    // The edit part's text comes with SetSelection, which the front always sends after it.
    void SetText(const std::string&) override {}
    // The front sets the selection and the shown text right after (SetSelection).
    void SetItems(const std::vector<std::string>& items) override
    {
        applying_ = true;
        if (SendMessageW(Handle(), CB_GETCOUNT, 0, 0) > 0)
            SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
        for (const std::string& item : items)
            SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
        applying_ = false;
    }
    void SetSelection(int index, const TEditState& shown) override
    {
        applying_ = true;
        SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        if (edit_) {
            win32::SetEditState(edit_->Handle(), shown);
            // The system shows a list's highlight only while it has the focus (it highlights the
            // whole text when the focus comes).
            if (GetFocus() != edit_->Handle())
                SendMessageW(edit_->Handle(), EM_SETSEL, static_cast<WPARAM>(-1), 0);
        }
        applying_ = false;
    }
    TEditState EditState() const override { return edit_ ? EditStateOf(edit_->Handle()) : TEditState{}; }

    void Notified(WORD code) override
    {
        if (applying_)
            return;
        if (code == CBN_EDITCHANGE) {
            SelectInListOnly(events_.TextEdited(EditState()));
            return;
        }
        const int index = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
        const bool dropped = SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
        // A pick in the opened list comes with SELENDOK; a step with the arrows in the closed list
        // with SELCHANGE alone. Moving through the opened list picks nothing yet.
        if (index >= 0 && (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped)))
            events_.SelectedByUser(index);
    }

    // The edit part's typed character; true when the front consumed it.
    bool CharTyped(wchar_t character)
    {
        if (character == L'\b')
            return Apply(events_.BackspaceTyped(EditState()));
        if (character < L' ' || character == 0x7F)
            return false;
        const char key = AnsiByteOf(character);
        return Apply(events_.CharTyped(FromAnsi(std::string(1, key)), EditState()));
    }

    HWND FocusWindow() const override { return edit_ ? edit_->Handle() : Handle(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = Default(message, wParam, lParam);
        // The focus given to the list as a whole (Tab, or the program) highlights the whole text
        // every time, not only the first; a click goes to the edit part and places the caret.
        if (message == WM_SETFOCUS && edit_)
            SendMessageW(edit_->Handle(), EM_SETSEL, 0, -1);
        return result;
    }

private:
    // The native selection follows the front's without touching the text the user left in the
    // edit part (CB_SETCURSEL would show the entry's text).
    void SelectInListOnly(int index)
    {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (GetComboBoxInfo(Handle(), &info) && info.hwndList != nullptr)
            SendMessageW(info.hwndList, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }

    bool Apply(const TComboAnswer& answer)
    {
        if (answer.Consumed)
            SetSelection(answer.Index, answer.Shown);
        return answer.Consumed;
    }

    // The closed list is as high as the layout says (its font gives that height by itself, else
    // the selection field is made to fit; twice, as some systems add a margin to the height set);
    // the window's own height also holds the opened list of backend::DropDownCount entries, each
    // backend::ListItemHeight high, or as high as the font's text where that is more.
    void ApplyHeights()
    {
        if (SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0) != itemHeight_)
            SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, itemHeight_);
        int field = static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
        for (int attempt = 0; attempt < 2 && bounds_.Height > 0 && ClosedHeight() != bounds_.Height; ++attempt) {
            field += bounds_.Height - ClosedHeight();
            SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        }
        const TRect dropped = DroppedBounds();
        RECT now;
        GetWindowRect(Handle(), &now);
        MapWindowPoints(nullptr, GetParent(Handle()), reinterpret_cast<POINT*>(&now), 2);
        if (TRect{now.left, now.top, now.right - now.left, now.bottom - now.top} != dropped)
            SetWindowPos(Handle(), nullptr, dropped.Left, dropped.Top, dropped.Width, dropped.Height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
    }
    TRect DroppedBounds() const
    {
        return {bounds_.Left, bounds_.Top, bounds_.Width, bounds_.Height + backend::DropDownCount * itemHeight_ + 2};
    }
    int ClosedHeight() const
    {
        RECT closed;
        GetWindowRect(Handle(), &closed);
        return closed.bottom - closed.top;
    }

    backend::ComboBoxEvents& events_;
    std::unique_ptr<ComboEdit> edit_;
    TRect bounds_;
    int itemHeight_ = backend::ListItemHeight;
    bool applying_ = false;
};

LRESULT ComboEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR && list_.CharTyped(static_cast<wchar_t>(wParam)))
        return 0;
    return Default(message, wParam, lParam);
}

} // namespace

std::unique_ptr<backend::ComboBoxPeer> CreateComboBoxPeer(Win32Backend& backend, backend::WinControlPeer& parent,
                                                          const TRect& bounds, backend::ComboBoxEvents& events)
{
    return std::make_unique<ComboBoxWindow>(backend, parent, bounds, events);
}

} // namespace toolkit::win32
