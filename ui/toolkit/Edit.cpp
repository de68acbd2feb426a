/*
 * Keeps a text field's text and selection across the life of its native widget. While the widget
 * exists it holds the current state, because typing changes it there, so reads go to it; without
 * one, state_ answers. Setters update state_ and push it on, and destroying the widget copies its
 * state back for the next one.
 */
#include "ui/toolkit/Edit.h"

#include <algorithm>

#include "ui/toolkit/Application.h"
#include "ui/toolkit/Dispatch.h"
#include "ui/toolkit/rules/Utf8.h"

namespace toolkit {

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetTabStop(true);
}

namespace {
backend::EditPeer* AsEditPeer(backend::ControlPeer* peer)
{
    return static_cast<backend::EditPeer*>(peer);
}
} // namespace

std::string TEdit::Text() const
{
    return HandleAllocated() ? AsEditPeer(Peer())->EditState().Text : state_.Text;
}

void TEdit::SetText(std::string_view text)
{
    state_ = {std::string(text), 0, 0};
    StoreText(text);
    if (HandleAllocated())
        AsEditPeer(Peer())->SetEditState(state_);
}

void TEdit::SetSelection(int start, int length)
{
    TEditState state = HandleAllocated() ? AsEditPeer(Peer())->EditState() : state_;
    int size = Utf8Length(state.Text);
    // For "Hello" (size 5), a start of 3 and a length of 10 become 3 and 2; a start of 9 becomes 5
    // with length 0.
    state.SelStart = std::clamp(start, 0, size);
    state.SelLength = std::clamp(length, 0, size - state.SelStart);
    state_ = state;
    if (HandleAllocated())
        AsEditPeer(Peer())->SetEditState(state_);
}

void TEdit::SetNumericKeyboard(bool numeric)
{
    numericKeyboard_ = numeric;
    if (HandleAllocated())
        AsEditPeer(Peer())->SetNumericKeyboard(numeric);
}

void TEdit::KeyPress(char& key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

char TEdit::KeyPressed(char key) noexcept
{
    char answer = 0; // a handler that fails leaves the character untyped
    Guarded(this, [&] {
        KeyPress(key);
        // Read after the handler ran, since it may replace the character or set it to 0.
        answer = key;
    });
    return answer;
}

std::unique_ptr<backend::ControlPeer> TEdit::CreatePeer(backend::WinControlPeer& parent)
{
    return CurrentBackend()->CreateEdit(parent, BoundsRect(), *this);
}

void TEdit::InitializePeer()
{
    TWinControl::InitializePeer();
    // Pushed after the base step, so the saved state has the last word over the text last set.
    AsEditPeer(Peer())->SetEditState(state_);
    if (numericKeyboard_)
        AsEditPeer(Peer())->SetNumericKeyboard(true);
}

void TEdit::DestroyHandle()
{
    if (HandleAllocated())
        state_ = AsEditPeer(Peer())->EditState(); // what the user typed outlives the widget
    TWinControl::DestroyHandle();
}

} // namespace toolkit
