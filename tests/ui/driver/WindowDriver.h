#pragma once
// What a window test does to Form1, whatever backend draws it: clicks, typed characters, keys with
// modifiers, picks in a list's drop-down part; what the native controls show; the boxes that
// opened and how they were answered. Each backend's driver plays these on its own widgets as a
// user would, so one scenario runs on the fake, on Qt and on Win32 alike.

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/Toolkit.h"

namespace windowtest {

// A key by its Windows virtual-key code (letters are their capitals).
enum class TKey : int {
    Backspace = 0x08, Tab = 0x09, Enter = 0x0D, Escape = 0x1B, Space = 0x20,
    PageUp = 0x21, PageDown = 0x22,
    End = 0x23, Home = 0x24, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E,
    Menu = 0x5D, F4 = 0x73, F10 = 0x79,
};
constexpr TKey Letter(char capital) { return static_cast<TKey>(capital); }

enum TModifiers : unsigned { NoModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };
constexpr TModifiers operator|(TModifiers a, TModifiers b) { return static_cast<TModifiers>(unsigned(a) | unsigned(b)); }

struct TKeyStroke {
    TKey Key;
    TModifiers Modifiers = NoModifier;
};

enum class TBoxKind { Error, Information, Question };

// A box the program opened, as the user saw it.
struct TSeenBox {
    TBoxKind Kind = TBoxKind::Error;
    std::string Caption;
    std::string Text;
    // Of the answer's keys, how many were pressed before the box closed (all of them when it
    // closed on the last); -1 when it did not close on them and the driver closed it with OK.
    int KeysUntilClosed = 0;
};

class TWindowDriver {
public:
    virtual ~TWindowDriver() = default;

    // Form1 as it comes up: entry 0 in every list, "1" in every field, no results, the focus in
    // ComboBox1 as Tab brings it (its text highlighted whole), the comma as decimal mark; no boxes
    // seen, no answers queued.
    void Reset();

    // A left click in the middle of the control (a button is pressed, a field gets the caret).
    virtual void Click(const toolkit::TControl& control) = 0;
    // Each character (UTF-8) typed as one key into the control with the focus.
    virtual void Type(std::string_view characters) = 0;
    virtual void Press(TKey key, TModifiers modifiers = NoModifier) = 0;
    // Opens the list's drop-down part and picks the entry with the mouse.
    virtual void Pick(const toolkit::TComboBox& list, int index) = 0;

    // The control's whole text highlighted, with the focus in it (as a triple click leaves it).
    virtual void SelectAll(const toolkit::TWinControl& control) = 0;
    // The editing commands on the focused field or list, as its context menu gives them: text that
    // reaches it other than by typing.
    virtual void Paste() = 0;
    virtual void Cut() = 0;

    // What the native control shows: a caption, a field's text, a list's edit part, what a label
    // draws (its caption's beginning and "…" when cut).
    virtual std::string Text(const toolkit::TControl& control) = 0;
    // The tooltip the native control offers, or "" for none.
    virtual std::string Tooltip(const toolkit::TControl& control) = 0;
    // The entry the native list marks as selected, or -1 for none.
    virtual int SelectedIndex(const toolkit::TComboBox& list) = 0;
    // A field's or a list's edit part with its highlight, as the native control has it.
    virtual toolkit::TEditState EditState(const toolkit::TWinControl& control) = 0;
    // Whether a list's drop-down part is open.
    virtual bool DropDownOpen() = 0;
    // The control of Form1 or Form2 that holds the keyboard focus, or null.
    const toolkit::TWinControl* Focused();
    // The clipboard's text (UTF-8), or "" when it holds none.
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // A grid as its native view shows it: the header's captions, the rows, a cell's text, the
    // selected row (-1: none); a left click on a row gives the grid the focus and selects the row.
    virtual std::vector<std::string> GridHeader(const toolkit::TGrid& grid) = 0;
    virtual int GridRowCount(const toolkit::TGrid& grid) = 0;
    virtual std::string GridCellText(const toolkit::TGrid& grid, int row, int column) = 0;
    virtual int GridSelectedRow(const toolkit::TGrid& grid) = 0;
    virtual void ClickGridRow(const toolkit::TGrid& grid, int row) = 0;

    // A right click in the middle of the control; the popup menu open now (its items' captions,
    // none when no menu is open); the item of that caption picked with the mouse.
    virtual void RightClick(const toolkit::TControl& control);
    virtual std::vector<std::string> MenuItems();
    virtual void ChooseMenuItem(const std::string& caption);

    // The next box that opens is answered with these keys, one after the other, until it closes;
    // a box with no answer queued is closed with its OK button (KeysUntilClosed 0).
    void AnswerNextBox(std::vector<TKeyStroke> keys) { answers_.push_back(std::move(keys)); }
    const std::vector<TSeenBox>& Boxes() const { return boxes_; }
    // The next question box is answered so (it is noted among the boxes); a question with no
    // answer queued is cancelled.
    void AnswerNextQuestion(toolkit::backend::TAnswer answer) { questions_.push_back(answer); }
    // The next file dialog chooses this name in Folder(), or is cancelled (std::nullopt, and a
    // dialog with nothing queued).
    void ChooseNextFile(std::optional<std::string> name) { files_.push_back(std::move(name)); }
    // The scenario's own folder for its files, empty at each Reset.
    const std::string& Folder();
    // The files dropped on the form from the file manager.
    virtual void DropFiles(const toolkit::TForm& form, const std::vector<std::string>& paths);

protected:
    virtual bool HasFocus(const toolkit::TWinControl& control) = 0;
    void ResetOrderWindow();
    // After Reset's changes: the window active again, whatever the backend needs waited for.
    virtual void Settle() = 0;
    // The backend's driver calls these when a box has opened: the keys to answer it with; the box
    // noted as it opened (a key may open another over it), and how many keys it took to close.
    std::vector<TKeyStroke> TakeAnswer();
    std::size_t Seen(TSeenBox box);
    void Closed(std::size_t box, int keysUntilClosed) { boxes_.at(box).KeysUntilClosed = keysUntilClosed; }
    // A question box seen: noted, and its queued answer taken.
    toolkit::backend::TAnswer Asked(TSeenBox box);
    // A file dialog opened: the path it chooses, std::nullopt to cancel.
    std::optional<std::string> TakeChosenFile();

private:
    std::deque<std::vector<TKeyStroke>> answers_;
    std::deque<toolkit::backend::TAnswer> questions_;
    std::deque<std::optional<std::string>> files_;
    std::vector<TSeenBox> boxes_;
    std::string folder_;
    int folders_ = 0;
};

// The driver of the backend under test, with the frame and Form1 started on it; each backend's
// driver library defines it.
std::unique_ptr<TWindowDriver> StartForm1();

} // namespace windowtest
