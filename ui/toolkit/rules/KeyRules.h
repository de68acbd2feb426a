#pragma once
// What a keystroke means, decided here once for every backend and the tests' fake: the control
// character it types into a field, and what an open box does with it. A backend only turns its
// platform's key event into a TKeyInput (the key and the modifiers held).
//
// Where platforms differ, the answer is what the platform the window was designed for does: a
// Windows edit control gets 8 for Backspace and 127 for Ctrl+Backspace, and Alt+Backspace is the
// system's undo accelerator, which types nothing; Alt with any key is a menu key (WM_SYSCHAR, not
// a character), and Ctrl+Esc belongs to the system as well.

#include <functional>

namespace toolkit {

// The keys the rules tell apart, by their Windows virtual-key codes; a letter is its capital's code
// ('A' to 'Z', see LetterKey). Every other key is Other.
enum class TKeyCode : int { Other = 0, Backspace = 0x08, Enter = 0x0D, Escape = 0x1B };
constexpr TKeyCode LetterKey(char capital) { return static_cast<TKeyCode>(capital); }

// The modifiers held, as bits; Meta is the Windows key (Super, Command).
enum TKeyModifier : unsigned { NoKeyModifier = 0, ShiftKey = 1, CtrlKey = 2, AltKey = 4, MetaKey = 8 };

struct TKeyInput {
    TKeyCode Key = TKeyCode::Other;
    unsigned Modifiers = NoKeyModifier;
};

// The control character a keystroke types, as one byte of the ANSI code page, or 0 for none.
// Shift changes none of them:
//   Backspace 8, Ctrl+Backspace 127, Enter 13, Ctrl+Enter 10, Esc 27, Ctrl+letter 1 ('A') to 26 ('Z');
//   0 for every other key, and for all of these with Alt or Meta held (Ctrl+Alt is AltGr, which
//   types printable characters, never control ones) and for Ctrl+Esc.
// Printable characters are the platform's own text, not decided here.
char ControlCharacterOf(TKeyInput input) noexcept;

// What an open box (one button, which has the focus) does with a keystroke.
enum class TBoxKeyAction {
    Pass,   // the button's own handling (Space presses it, Tab stays on it)
    Ignore, // taken, and nothing happens
    Close,
    Copy,   // the box's text onto the clipboard
};

// Enter and Esc close the box with no modifier held, and are taken doing nothing with any; Ctrl+C
// (Ctrl alone) copies when the box can copy; every other keystroke passes.
//   Enter -> Close;  Shift+Esc -> Ignore;  Ctrl+C -> Copy (Pass when it cannot copy);
//   Ctrl+Shift+C -> Pass;  Backspace -> Pass.
TBoxKeyAction BoxKeyAction(TKeyInput input, bool canCopy) noexcept;

// Does what BoxKeyAction says with the box's own close and copy (an empty copy: the box cannot
// copy). True when the box took the keystroke, false when it passes to the button.
bool AnswerBoxKey(TKeyInput input, const std::function<void()>& close, const std::function<void()>& copy);

} // namespace toolkit
