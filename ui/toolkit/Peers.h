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
    // The keys the form answers while it is active, whatever control has the focus; each pressed
    // one goes to FormEvents::ShortCutPressed and nowhere else. A backend that has no accelerators
    // of its own yet leaves them unanswered.
    virtual void SetShortCuts(const std::vector<TShortCut>&) {}
    // Commands of the form's own at the foot of its window menu (Alt+Space), reported through
    // FormEvents::WindowMenuItemChosen. Where the window menu is the platform's alone, none.
    virtual void SetWindowMenuItems(const std::vector<std::string>&) {}
    // Whether files dragged from the file manager may be dropped on the form, reported through
    // FormEvents::FilesDropped. A backend without dropping takes none.
    virtual void SetAcceptsDroppedFiles(bool) {}
};

class ContextMenuEvents;

class GroupBoxPeer : public WinControlPeer {
public:
    // Where the box reports that its context menu is asked for (null: nowhere). A backend without
    // popup menus yet reports nothing.
    virtual void SetContextMenuEvents(ContextMenuEvents*) {}
};

class ButtonPeer : public WinControlPeer {};

// A label's text comes only through SetCaption (never SetText): the whole caption and what it
// draws of it, the same or the caption's beginning with "…" when the whole would not fit. A cut
// label offers its whole caption as its tooltip; accessibility reads the whole caption as the
// label's value.
class LabelPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::string& whole, const std::string& shown) = 0;
    // The control that the label names for accessibility (its buddy); null for none.
    virtual void SetFocusControl(WinControlPeer* control) = 0;
};

class EditPeer : public WinControlPeer {
public:
    virtual TEditState EditState() const = 0;
    virtual void SetEditState(const TEditState& state) = 0;
    // The keyboard a touch screen offers (digits for a numeric field); desktops have one keyboard.
    virtual void SetNumericKeyboard(bool) {}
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

// A read-only grid in report style: a header row with the columns' captions, one selected row. The
// peer holds no texts: it asks GridEvents for the cells of the rows it draws, so ten thousand rows
// cost no more than the few in sight. SetText is not used for a grid.
class GridPeer : public WinControlPeer {
public:
    virtual void SetColumns(const std::vector<TGridColumn>& columns) = 0;
    // The rows changed (their number, any text): the peer forgets what it asked for and asks again.
    virtual void SetRowCount(int count) = 0;
    // Makes `row` (-1: none) the selected row and scrolls it into view; never reported back.
    virtual void SetSelectedRow(int row) = 0;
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
    // One of the keys of SetShortCuts.
    virtual void ShortCutPressed(const TShortCut& key) noexcept = 0;
    // The item of SetWindowMenuItems at that index.
    virtual void WindowMenuItemChosen(int index) noexcept = 0;
    // Files dropped on the form (SetAcceptsDroppedFiles), their local paths in the order dropped.
    virtual void FilesDropped(const std::vector<std::string>& paths) noexcept { static_cast<void>(paths); }
protected:
    ~FormEvents() = default;
};

// A right click on a box's background, caption or a label in it; Shift+F10 or the Menu key while
// a button in it has the focus (a field keeps its own menu). `where` in the box's client coordinates.
class ContextMenuEvents {
public:
    virtual void ContextMenuRequested(const TPoint& where) noexcept = 0;
protected:
    ~ContextMenuEvents() = default;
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

// Asked by the peer for the rows it draws, and told what the user did in the grid.
class GridEvents {
public:
    // The text of one cell, and the row's whole description for a screen reader; "" outside the rows.
    virtual std::string CellTextAsked(int row, int column) noexcept = 0;
    virtual std::string RowDescriptionAsked(int row) noexcept = 0;
    // The user moved the selection (a click, the arrows, Home, End, Page Up, Page Down; the rows
    // move by RowAfterMove, GridNavigation.h).
    virtual void SelectedByUser(int row) noexcept = 0;
    // Insert, Delete, Enter or Ctrl+C while the grid has the focus; Enter also for a double click on
    // a row.
    virtual void KeyCommand(TGridKey key) noexcept = 0;
    // A right click (which selects its row first), Shift+F10 or the Menu key; `where` in the grid's
    // client coordinates, for the keyboard at the selected row.
    virtual void ContextMenuRequested(const TPoint& where) noexcept = 0;
protected:
    ~GridEvents() = default;
};

} // namespace toolkit::backend
