/*
 * Maps a key and its modifiers to a control character or a box action, as pure functions. Only
 * AnswerBoxKey acts, by calling the functions it is given.
 */
#include "ui/toolkit/rules/KeyRules.h"

namespace toolkit {

namespace {

bool IsLetter(TKeyCode key) { return key >= LetterKey('A') && key <= LetterKey('Z'); }

} // namespace

char ControlCharacterOf(TKeyInput input) noexcept
{
    // Tested before Ctrl, because AltGr arrives as Ctrl+Alt and would otherwise turn a letter into
    // a control character.
    if ((input.Modifiers & (AltKey | MetaKey)) != 0)
        return 0;
    const bool ctrl = (input.Modifiers & CtrlKey) != 0;
    switch (input.Key) {
    case TKeyCode::Backspace: return ctrl ? '\x7f' : '\b';
    case TKeyCode::Enter: return ctrl ? '\n' : '\r';
    case TKeyCode::Escape: return ctrl ? '\0' : '\x1b';
    default: break;
    }
    // Ctrl+C: 67 - 65 + 1 = 3.
    if (ctrl && IsLetter(input.Key))
        return static_cast<char>(static_cast<int>(input.Key) - 'A' + 1);
    return 0;
}

TBoxKeyAction BoxKeyAction(TKeyInput input, bool canCopy) noexcept
{
    switch (input.Key) {
    case TKeyCode::Enter:
    case TKeyCode::Escape:
        return input.Modifiers == NoKeyModifier ? TBoxKeyAction::Close : TBoxKeyAction::Ignore;
    default:
        break;
    }
    // Compared for equality, not tested as a bit, so a further modifier makes the keystroke pass.
    if (input.Key == LetterKey('C') && input.Modifiers == CtrlKey && canCopy)
        return TBoxKeyAction::Copy;
    return TBoxKeyAction::Pass;
}

bool AnswerBoxKey(TKeyInput input, const std::function<void()>& close, const std::function<void()>& copy)
{
    // An empty copy makes canCopy false, so the Copy case is not reached with nothing to call;
    // close must be set.
    switch (BoxKeyAction(input, static_cast<bool>(copy))) {
    case TBoxKeyAction::Close:
        close();
        return true;
    case TBoxKeyAction::Copy:
        copy();
        return true;
    case TBoxKeyAction::Ignore:
        return true;
    case TBoxKeyAction::Pass:
        break;
    }
    return false;
}

} // namespace toolkit
