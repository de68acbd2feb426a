#pragma once
// What the page's script (page/*.js) sends to the module: one entry point, kubaturnik_event, with
// the kind of event, the peer it is for and one number. The build writes these numbers for the
// script (page/WriteEventNumbers.cmake): each enum stays `enum class TName : int { Name = number }`.

namespace toolkit::web {

enum class TEventKind : int {
    Click = 1,           // a button was pressed (click, Enter or Space)
    EditKey = 2,         // a keystroke in a field (its packed inputs, see UnpackKeyInput)
    EditChar = 3,        // a printable character (code point) typed into a field
    ComboChar = 4,       // a printable character (code point) typed into a list's edit part
    ComboBackspace = 5,  // Backspace in a list's edit part (its packed inputs)
    ComboStep = 6,       // an arrow key: +1 down, -1 up
    ComboPicked = 7,     // a click on an entry of the opened drop-down part (its index)
    ComboToggle = 8,     // Alt+Down, F4, Enter or Esc while open, the drop-down button, leaving it
    SettingsChanged = 9, // the browser's language changed
    ComboEdited = 10,    // any other change of a list's edit text by the user (after the fact)
    GridScrolled = 11,   // a grid's view scrolled: the first row in sight
    GridClicked = 12,    // a press on a grid's row, left or right button (the row)
    GridAction = 13,     // a key in a grid (TGridAction), or a double click (Enter)
    GridMenu = 14,       // the context menu: -1 from the keyboard, else x + 65536 * y within the grid
    ShortCut = 15,       // one of a window's shortcuts: key * 4 + 1 for Ctrl + 2 for Shift
    WindowMenu = 16,     // a command of a window's own beside it (its index)
    BoxMenu = 17,        // a group box's context menu: -1 from the keyboard, else x + 65536 * y within it
    MenuChosen = 18,     // the item of the open popup menu that was picked (its index)
    CloseWindow = 19,    // a window's close button on the page
    FilesDropped = 20,   // a file dropped on a window was read (page.droppedName names it)
    FileChosen = 21,     // the file the user chose in the file input was read
};

// The keys of a grid as the page reports them.
enum class TGridAction : int {
    Up = 1, Down = 2, PageUp = 3, PageDown = 4, Home = 5, End = 6, Insert = 7, Delete = 8, Enter = 9, Copy = 10,
};

// What kubaturnik_wait_box returns to a box's caller.
// The question box answers Yes or No; Closed stands for its «Отмена».
enum class TBoxEvent : int { Closed = 1, Copy = 2, Yes = 3, No = 4 };

// A peer that takes events from the page; the script holds its address.
class TEventTarget {
public:
    // Returns what the script does next (per kind: the character to insert, 1 for consumed ...).
    virtual int HandleEvent(TEventKind kind, int argument) = 0;

protected:
    ~TEventTarget() = default;
};

} // namespace toolkit::web
