#pragma once
// What a backend implements for each group of controls: a peer is the native widget of one front
// control. The front (TButton, TComboBox ...) owns the state and pushes it in through these calls;
// the peer reports the user's actions back through the front's *Events interface, and nothing else.
// Every *Events call is noexcept: the front runs the handlers and catches whatever escapes them, so
// no failure ever unwinds through the backend.

#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/Types.h"

namespace toolkit::backend {

// ---- What the fronts tell the backend ----------------------------------------------------------

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // Position and size within the parent's client area (for a form: see FormPeer).
    virtual void SetBounds(const TRect& bounds) = 0;
    // The caption, or the text of an edit part.
    virtual void SetText(const std::string& text) = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetAccessibleName(const std::string& name) = 0;
    virtual void SetAccessibleDescription(const std::string& description) = 0;
    // The backend's own widget (QWidget*, HWND), for the backend and its tests only.
    virtual void* NativeHandle() const = 0;
};

// A backend's new peer with its place set, as the Create* calls hand it back: Qt and the page lay
// nothing out before the window is shown, so each control is drawn once, where it stands.
template <class Peer>
std::unique_ptr<Peer> Placed(std::unique_ptr<Peer> peer, const TRect& bounds)
{
    peer->SetBounds(bounds);
    return peer;
}

// A control that can hold the keyboard focus or other controls.
class WinControlPeer : public ControlPeer {
public:
    virtual void SetTabStop(bool tabStop) = 0;
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
};

class FormPeer : public WinControlPeer {
public:
    // A form has the dialog border: fixed in size, a caption bar with the system menu and the close
    // button, neither minimise nor maximise button. SetBounds is not used for forms: the position
    // is the outer frame's, the size the client's.
    virtual void SetPosition(const TPoint& topLeft) = 0;
    virtual void SetClientSize(const TSize& size) = 0;
    // The keyboard focus walks these controls in this order with Tab (and back with Shift+Tab).
    virtual void SetTabSequence(const std::vector<WinControlPeer*>& sequence) = 0;
    virtual void Show(TShowRequest request) = 0;
    virtual void Hide() = 0;
};

class GroupBoxPeer : public WinControlPeer {};

class ButtonPeer : public WinControlPeer {};

// SetText gives a label its whole caption; SetShownText follows with what it draws: the same, or
// the caption's beginning with "…" when the whole would not fit. A cut label offers its whole
// caption as its tooltip; accessibility reads the whole caption as the label's value.
class LabelPeer : public ControlPeer {
public:
    virtual void SetShownText(const std::string& shown) = 0;
    // The control that the label names for accessibility (its buddy); null for none.
    virtual void SetFocusControl(WinControlPeer* control) = 0;
};

class EditPeer : public WinControlPeer {
public:
    virtual TEditState EditState() const = 0;
    virtual void SetEditState(const TEditState& state) = 0;
};

class ComboBoxPeer : public WinControlPeer {
public:
    // New entries; SetSelection always follows.
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    // Makes `index` (-1: none) the native selected entry and shows `shown` in the edit part. The
    // native control must never move its selection on its own: completion, Enter and focus changes
    // leave it alone; only SelectedByUser reports a move.
    virtual void SetSelection(int index, const TEditState& shown) = 0;
    virtual TEditState EditState() const = 0;
};

// What every backend's list shows alike: the opened drop-down part holds DropDownCount entries
// before it scrolls, each ListItemHeight pixels high.
inline constexpr int DropDownCount = 8;
inline constexpr int ListItemHeight = 13;

// ---- What the backend tells the fronts ---------------------------------------------------------

class FormEvents {
public:
    // The close button, Alt+F4, Close in the window menu.
    virtual void CloseRequested() noexcept = 0;
    // The form now stands on a monitor of another density (a backend whose system says so).
    virtual void DensityChanged(int pixelsPerInch) noexcept { static_cast<void>(pixelsPerInch); }
protected:
    ~FormEvents() = default;
};

class ButtonEvents {
public:
    // A click, Space on the focused button, Enter while it has the focus.
    virtual void Clicked() noexcept = 0;
protected:
    ~ButtonEvents() = default;
};

// The answer to a typed character: the byte that the field takes, 0 for none.
class EditEvents {
public:
    // `key`: the typed character as one byte of the ANSI code page (Backspace 8, Enter 13, Esc 27,
    // Ctrl+letter 1 to 26). Returns the byte the field takes: 0 discards the character, the same
    // byte lets the native control handle the original keystroke, any other inserts that character.
    // Keys with no character (Delete, arrows, Home, End, Tab) are never reported.
    virtual char KeyPressed(char key) noexcept = 0;
protected:
    ~EditEvents() = default;
};

class ComboBoxEvents {
public:
    // Consumed answers: show answer.Shown, select answer.Index natively, drop the keystroke.
    // A printable character (UTF-8, already passed through the ANSI code page) typed into the edit
    // part, with the edit part's state before it.
    virtual TComboAnswer CharTyped(const std::string& character, const TEditState& before) noexcept = 0;
    virtual TComboAnswer BackspaceTyped(const TEditState& before) noexcept = 0;
    // The user picked an entry in the drop-down part or stepped to it with the arrow keys.
    virtual void SelectedByUser(int index) noexcept = 0;
    // The user changed the edit text in any other way: a character that the answer above left to
    // the edit part, Delete, cut, paste, undo. Returns the entry selected now (-1: none), which the
    // peer selects natively while the edit part keeps `after`. Never reported for the peer's own
    // changes (SetText, SetSelection, SetItems).
    virtual int TextEdited(const TEditState& after) noexcept = 0;
protected:
    ~ComboBoxEvents() = default;
};

} // namespace toolkit::backend
