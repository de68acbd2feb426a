/*
 * Keeps forms and controls as plain data in memory and plays the user's part on them. Click, Type
 * and Press go to the peer in focus_, which edits its own text as a native control would or
 * reports through events_; the toolkit pushes its values back through the peers' setters. The
 * peers share the backend's focus, its list of shown forms and its active form, and take
 * themselves out of these when they go. Boxes, questions and file dialogs are answered inside the
 * call that opens them, by callbacks that have to be set beforehand.
 */
#include "tests/ui/fake/FakeBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "ui/toolkit/rules/AnsiCodePage.h"
#include "ui/toolkit/rules/KeyRules.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/rules/GridNavigation.h"
#include "ui/toolkit/rules/Utf8.h"

namespace fake {

using windowtest::TKey;
using windowtest::TModifiers;
namespace backend = toolkit::backend;

// ---- Native editing --------------------------------------------------------------------------

namespace {

// SelStart and SelLength count characters, not UTF-8 bytes, so editing is done on the decoded
// text: "Доска" is 5 characters but 10 bytes.
std::u32string Characters(const toolkit::TEditState& state) { return toolkit::DecodeUtf8(state.Text); }

} // namespace

// The character takes the place of the highlight, or goes in at the caret when SelLength is 0.
// With "12,5", SelStart 1 and SelLength 2, typing 7 gives "175" and the caret at 2.
void FakeText::Insert(char32_t character)
{
    std::u32string text = Characters(State);
    text.replace(static_cast<std::size_t>(State.SelStart), static_cast<std::size_t>(State.SelLength), 1, character);
    State = {toolkit::EncodeUtf8(text), State.SelStart + 1, 0};
}

// With no highlight, the character before the caret is first made the highlight, so one erase
// serves both cases. At position 0 there is nothing to take and the state stays as it was.
void FakeText::DeleteBackward()
{
    std::u32string text = Characters(State);
    if (State.SelLength == 0) {
        if (State.SelStart == 0)
            return;
        State.SelStart -= 1;
        State.SelLength = 1;
    }
    text.erase(static_cast<std::size_t>(State.SelStart), static_cast<std::size_t>(State.SelLength));
    State = {toolkit::EncodeUtf8(text), State.SelStart, 0};
}

void FakeText::DeleteForward()
{
    std::u32string text = Characters(State);
    // At the end of the text SelLength stays 0 and the erase below removes nothing.
    if (State.SelLength == 0 && State.SelStart < static_cast<int>(text.size()))
        State.SelLength = 1;
    text.erase(static_cast<std::size_t>(State.SelStart), static_cast<std::size_t>(State.SelLength));
    State = {toolkit::EncodeUtf8(text), State.SelStart, 0};
}

// Left and Right with a highlight drop it and go to its near end without a further step. For
// "1234" with SelStart 1 and SelLength 2, Left puts the caret at 1 and Right at 3. Keys other than
// the four moves leave the highlight alone.
void FakeText::Move(TKey key)
{
    const int length = toolkit::Utf8Length(State.Text);
    int caret = State.SelStart + (key == TKey::Right ? State.SelLength : 0);
    switch (key) {
    case TKey::Home: caret = 0; break;
    case TKey::End: caret = length; break;
    case TKey::Left: caret = State.SelLength > 0 ? State.SelStart : std::max(caret - 1, 0); break;
    case TKey::Right: caret = State.SelLength > 0 ? caret : std::min(caret + 1, length); break;
    default: return;
    }
    State.SelStart = caret;
    State.SelLength = 0;
}

void FakeText::SelectAll()
{
    State.SelStart = 0;
    State.SelLength = toolkit::Utf8Length(State.Text);
}

void FakeText::CaretToEnd()
{
    State.SelStart = toolkit::Utf8Length(State.Text);
    State.SelLength = 0;
}

// The caret ends up after the inserted text, counted in characters. An empty text simply removes
// the highlight.
void FakeText::Replace(std::string_view text)
{
    std::u32string characters = Characters(State);
    const std::u32string replacement = toolkit::DecodeUtf8(text);
    characters.replace(static_cast<std::size_t>(State.SelStart), static_cast<std::size_t>(State.SelLength), replacement);
    State = {toolkit::EncodeUtf8(characters), State.SelStart + static_cast<int>(replacement.size()), 0};
}

// SelStart must lie within the text, for substr throws when it is past the end. Without a
// highlight the result is empty.
std::string FakeText::Highlighted() const
{
    return toolkit::EncodeUtf8(
        Characters(State).substr(static_cast<std::size_t>(State.SelStart), static_cast<std::size_t>(State.SelLength)));
}

namespace {

bool IsEditingMove(TKey key)
{
    return key == TKey::Home || key == TKey::End || key == TKey::Left || key == TKey::Right;
}

// The keystroke as the key rules see it.
toolkit::TKeyInput KeyInputOf(TKey key, TModifiers modifiers)
{
    toolkit::TKeyInput input;
    input.Modifiers = ((modifiers & windowtest::Shift) != 0 ? toolkit::ShiftKey : 0u) |
                      ((modifiers & windowtest::Ctrl) != 0 ? toolkit::CtrlKey : 0u) |
                      ((modifiers & windowtest::Alt) != 0 ? toolkit::AltKey : 0u);
    // TKey holds virtual-key codes, in which letters are their capitals, so the range A to Z picks
    // out the letters. A key not named here leaves input.Key at its default.
    const int code = static_cast<int>(key);
    if (key == TKey::Backspace)
        input.Key = toolkit::TKeyCode::Backspace;
    else if (key == TKey::Enter)
        input.Key = toolkit::TKeyCode::Enter;
    else if (key == TKey::Escape)
        input.Key = toolkit::TKeyCode::Escape;
    else if (code >= 'A' && code <= 'Z')
        input.Key = toolkit::LetterKey(static_cast<char>(code));
    return input;
}

char ControlCharacterOf(TKey key, TModifiers modifiers) { return toolkit::ControlCharacterOf(KeyInputOf(key, modifiers)); }

// The character a key gives in the ANSI code page: the key rules' control character, or Space's
// text (the one printable key the drivers press), or 0 for none.
char CharacterOfKey(TKey key, TModifiers modifiers)
{
    if (const char control = ControlCharacterOf(key, modifiers))
        return control;
    // Shift+Space still gives a space, while Ctrl or Alt with it gives no character.
    return key == TKey::Space && (modifiers & (windowtest::Ctrl | windowtest::Alt)) == 0 ? ' ' : 0;
}

} // namespace

// ---- Fields ----------------------------------------------------------------------------------

void FakeEdit::Deliver(char32_t character)
{
    // The handler sees the character in the ANSI code page and may swallow it with 0 or put
    // another in its place. If it returns the key unchanged, the original character is used and
    // not its ANSI round trip. Of the control characters let through, \b deletes and the others
    // are dropped.
    const char key = toolkit::ToAnsi(character);
    const char answer = events_.KeyPressed(key);
    if (answer == 0)
        return;
    const char32_t typed = answer == key ? character : toolkit::FromAnsi(answer);
    if (typed == U'\b')
        Field.DeleteBackward();
    else if (typed >= U' ')
        Field.Insert(typed);
}

void FakeEdit::Typed(char32_t character) { Deliver(character); }

void FakeEdit::Pressed(TKey key, TModifiers modifiers)
{
    // Delete and the caret moves edit the field directly, without a KeyPressed event. Backspace
    // and Space go through Deliver as characters, so the handler can refuse them.
    if (key == TKey::Delete)
        Field.DeleteForward();
    else if (IsEditingMove(key))
        Field.Move(key);
    else if (const char character = CharacterOfKey(key, modifiers))
        Deliver(static_cast<unsigned char>(character));
}

// ---- Lists -----------------------------------------------------------------------------------

void FakeComboBox::Apply(int index, const toolkit::TEditState& shown)
{
    // The entry and the edit part change together here, both for an answer to a keystroke and for
    // SetSelection, so that the two stay in step.
    Index = index;
    EditPart.State = shown;
}

void FakeComboBox::Answer(const toolkit::TComboAnswer& answer)
{
    if (answer.Consumed)
        Apply(answer.Index, answer.Shown);
}

void FakeComboBox::Typed(char32_t character)
{
    if (character < U' ')
        return;
    // The toolkit is offered the character first, as the ANSI code page can hold it. If it
    // consumes the character, its answer gives both the entry and the text; otherwise the edit
    // part inserts the character itself and reports the edit afterwards.
    const toolkit::TComboAnswer answer =
        events_.CharTyped(toolkit::EncodeUtf8(toolkit::FromAnsi(toolkit::ToAnsi(character))), EditPart.State);
    if (answer.Consumed) {
        Answer(answer);
    } else {
        EditPart.Insert(character);
        Edited();
    }
}

void FakeComboBox::Edited()
{
    // The edit is reported after it is made, and the answer is the entry that now counts as
    // selected.
    Index = events_.TextEdited(EditPart.State);
}

void FakeComboBox::Pressed(TKey key, TModifiers modifiers)
{
    // The key rules decide whether the modifiers still leave a backspace. When they do not, no
    // later branch takes the key and nothing happens.
    if (key == TKey::Backspace && ControlCharacterOf(key, modifiers) == '\b') {
        const toolkit::TComboAnswer answer = events_.BackspaceTyped(EditPart.State);
        if (answer.Consumed) {
            Answer(answer);
        } else {
            EditPart.DeleteBackward();
            Edited();
        }
    } else if (key == TKey::Delete) {
        EditPart.DeleteForward();
        Edited();
    } else if (IsEditingMove(key)) {
        EditPart.Move(key);
    } else if (key == TKey::Down || key == TKey::Up) {
        const int step = key == TKey::Down ? 1 : -1;
        // Stepping stops at the ends: in a list of three, Down from entry 2 is held at 2 and sends
        // no event. From -1, no entry, either arrow leads to entry 0. Index itself is not changed
        // here; the step is only reported.
        const int next = std::clamp(Index + step, 0, static_cast<int>(Items.size()) - 1);
        if (next != Index)
            events_.SelectedByUser(next);
    } else if (key == TKey::Space && modifiers == windowtest::NoModifier) {
        Typed(U' ');
    }
}

void FakeComboBox::Pick(int index)
{
    // The focus moves before the event, so a handler already finds it in the list. Unlike the
    // arrow keys, a pick of the current entry is reported too.
    Backend().SetFocus(this);
    events_.SelectedByUser(index);
}

// ---- Buttons ---------------------------------------------------------------------------------

void FakeButton::Typed(char32_t character)
{
    if (character == U' ')
        events_.Clicked();
}

void FakeButton::Pressed(TKey key, TModifiers modifiers)
{
    // Modifiers are compared exactly, so Ctrl+Enter does not click. Type reaches Typed and Press
    // reaches this method, so a Space counts once whichever way it comes.
    if ((key == TKey::Space || key == TKey::Enter) && modifiers == windowtest::NoModifier)
        events_.Clicked();
    if ((key == TKey::Menu && modifiers == windowtest::NoModifier) || (key == TKey::F10 && modifiers == windowtest::Shift))
        AskForContextMenu();
}

// ---- Grids -----------------------------------------------------------------------------------

namespace {

std::optional<toolkit::TGridMove> GridMoveOf(TKey key)
{
    switch (key) {
    case TKey::Up: return toolkit::TGridMove::Up;
    case TKey::Down: return toolkit::TGridMove::Down;
    case TKey::PageUp: return toolkit::TGridMove::PageUp;
    case TKey::PageDown: return toolkit::TGridMove::PageDown;
    case TKey::Home: return toolkit::TGridMove::Home;
    case TKey::End: return toolkit::TGridMove::End;
    default: return std::nullopt;
    }
}

std::optional<toolkit::TGridKey> GridKeyOf(TKey key)
{
    switch (key) {
    case TKey::Insert: return toolkit::TGridKey::Insert;
    case TKey::Delete: return toolkit::TGridKey::Delete;
    case TKey::Enter: return toolkit::TGridKey::Enter;
    default: return std::nullopt;
    }
}

} // namespace

void FakeGrid::SelectByUser(int row)
{
    // This filter serves clicks and keys alike: a row outside the grid or the row already selected
    // sends no event. Moving down from the last row therefore stays silent if the move rule
    // returns the same row.
    if (row < 0 || row >= RowCount || row == Selected)
        return;
    // Selected is set before the event, so a handler that looks at the grid finds the new row.
    Selected = row;
    events_.SelectedByUser(row);
}

void FakeGrid::ClickRow(int row)
{
    // A click on the selected row still brings the focus, though SelectByUser then reports
    // nothing.
    Backend().SetFocus(this);
    SelectByUser(row);
}

void FakeGrid::Pressed(TKey key, TModifiers modifiers)
{
    const bool menuKey = (key == TKey::Menu && modifiers == windowtest::NoModifier) ||
                         (key == TKey::F10 && modifiers == windowtest::Shift);
    if (menuKey) {
        // The menu opens at the left edge, lower by one RowHeight for each row: row 2 gives 3
        // times RowHeight. With no selection, -1 is raised to 0 and the height is one RowHeight.
        events_.ContextMenuRequested({0, RowHeight * (std::max(Selected, 0) + 1)});
        return;
    }
    // Copy has to be tested before the check below, which drops keys with modifiers.
    if (key == windowtest::Letter('C') && modifiers == windowtest::Ctrl) {
        events_.KeyCommand(toolkit::TGridKey::Copy);
        return;
    }
    if (modifiers != windowtest::NoModifier)
        return;
    if (const auto move = GridMoveOf(key))
        SelectByUser(toolkit::RowAfterMove(Selected, *move, RowCount, PageRows()));
    else if (const auto command = GridKeyOf(key))
        events_.KeyCommand(*command);
}

FakeWinPeer::~FakeWinPeer()
{
    // The backend holds the focused peer by plain pointer, so it must be cleared here or the next
    // key would go to a destroyed control.
    if (Backend().focus_ == this)
        Backend().focus_ = nullptr;
}

// ---- Boxes -----------------------------------------------------------------------------------

FakeBox::FakeBox(windowtest::TBoxKind kind, std::string caption, std::string text, std::function<void()> copyRequested)
    : Kind(kind), Caption(std::move(caption)), Text(std::move(text)), copyRequested_(std::move(copyRequested))
{
}

void FakeBox::Press(TKey key, TModifiers modifiers)
{
    // The shared key rules come first and get two callbacks: one closes the box, the other is
    // copyRequested_, which is empty for an error box. When they take the key, the rules below are
    // not tried.
    if (toolkit::AnswerBoxKey(KeyInputOf(key, modifiers), [this] { open_ = false; }, copyRequested_))
        return;
    // What the focused button and the window do themselves: Space presses OK, Alt+F4 closes.
    if ((key == TKey::Space && modifiers == windowtest::NoModifier) || (key == TKey::F4 && modifiers == windowtest::Alt))
        open_ = false;
}

// ---- The peers behind the backend's interfaces -----------------------------------------------

namespace {

// What every peer does with the values the front pushes in: it keeps them.
template <class Interface, class State>
class Peer : public Interface, public State {
public:
    using State::State;
    void SetBounds(const toolkit::TRect& bounds) override { this->Bounds = bounds; }
    void SetText(const std::string& text) override { this->Text = text; }
    void SetFont(const toolkit::TFont& font) override { this->Font = font; }
    void SetVisible(bool visible) override { this->Visible = visible; }
    void SetEnabled(bool enabled) override { this->Enabled = enabled; }
    // Accessible names and descriptions are accepted but not kept.
    void SetAccessibleName(const std::string&) override {}
    void SetAccessibleDescription(const std::string&) override {}
    // The cast to FakePeer comes before the one to void*, because with two base classes the parts
    // of a peer can have different addresses. AsFake turns the void* back into a FakePeer*, so
    // both places must name the same type.
    void* NativeHandle() const override { return const_cast<FakePeer*>(static_cast<const FakePeer*>(this)); }
};

// Focus is not kept in the peer: the backend has one pointer for it, so giving it to one control
// takes it from another.
template <class Interface, class State>
class WinPeer : public Peer<Interface, State> {
public:
    using Peer<Interface, State>::Peer;
    void SetTabStop(bool tabStop) override { this->TabStop = tabStop; }
    void SetFocus() override { this->Backend().SetFocus(this); }
    bool Focused() const override { return this->Backend().Focus() == this; }
};

class GroupBoxPeer final : public WinPeer<backend::GroupBoxPeer, FakeWinPeer> {
public:
    using WinPeer::WinPeer;
    // AskForContextMenu looks for this pointer on its way up the parents; null makes it pass this
    // box by.
    void SetContextMenuEvents(backend::ContextMenuEvents* events) override { ContextMenu = events; }
};

class LabelPeer final : public Peer<backend::LabelPeer, FakeLabel> {
public:
    using Peer::Peer;
    void SetFocusControl(backend::WinControlPeer* control) override { FocusControl = control; }
    void SetCaption(const std::string& whole, const std::string& shown) override
    {
        // Both strings are kept, so a test can compare the whole caption with what the label draws
        // when it is cut.
        Text = whole;
        Shown = shown;
    }
};

class ButtonPeer final : public WinPeer<backend::ButtonPeer, FakeButton> {
public:
    using WinPeer::WinPeer;
};

class EditPeer final : public WinPeer<backend::EditPeer, FakeEdit> {
public:
    using WinPeer::WinPeer;
    // The text lives in Field, not in the Text that Peer would set. A pushed text puts the caret
    // at its end with no highlight, so "1,5" leaves it at 3, and sends no event.
    void SetText(const std::string& text) override { Field.State = {text, toolkit::Utf8Length(text), 0}; }
    toolkit::TEditState EditState() const override { return Field.State; }
    void SetEditState(const toolkit::TEditState& state) override { Field.State = state; }
};

class ComboBoxPeer final : public WinPeer<backend::ComboBoxPeer, FakeComboBox> {
public:
    using WinPeer::WinPeer;
    // This replaces the edit part alone; Index keeps its value until SetSelection or an edit
    // changes it.
    void SetText(const std::string& text) override { EditPart.State = {text, toolkit::Utf8Length(text), 0}; }
    void SetItems(const std::vector<std::string>& items) override { Items = items; }
    void SetSelection(int index, const toolkit::TEditState& shown) override { Apply(index, shown); }
    toolkit::TEditState EditState() const override { return EditPart.State; }
};

class GridPeer final : public WinPeer<backend::GridPeer, FakeGrid> {
public:
    using WinPeer::WinPeer;
    void SetColumns(const std::vector<toolkit::TGridColumn>& columns) override { Columns = columns; }
    void SetRowCount(int count) override { RowCount = count; }
    // A row set by the program goes straight into Selected, without the event that SelectByUser
    // sends.
    void SetSelectedRow(int row) override { Selected = row; }
};

// The peer must be one of this backend's own, since the cast from void* is not checked. Null stays
// null.
FakeWinPeer* AsFake(backend::WinControlPeer* peer)
{
    return peer == nullptr ? nullptr : dynamic_cast<FakeWinPeer*>(static_cast<FakePeer*>(peer->NativeHandle()));
}

class FormPeer final : public WinPeer<backend::FormPeer, FakeForm> {
public:
    using WinPeer::WinPeer;
    void SetPosition(const toolkit::TPoint& topLeft) override { Position = topLeft; }
    void SetClientSize(const toolkit::TSize& size) override { ClientSize = size; }
    void SetTabSequence(const std::vector<backend::WinControlPeer*>& sequence) override
    {
        // The old sequence is dropped, so the caller passes the whole order again after a change.
        // The entries are plain pointers that own nothing.
        TabSequence.clear();
        for (backend::WinControlPeer* peer : sequence)
            TabSequence.push_back(AsFake(peer));
    }
    void SetShortCuts(const std::vector<toolkit::TShortCut>& keys) override { ShortCuts = keys; }
    void SetAcceptsDroppedFiles(bool accepts) override { AcceptsDroppedFiles = accepts; }
    // Leaving the list here keeps ShownForms and ActiveForm from pointing at a destroyed form. The
    // backend must still exist at this point.
    ~FormPeer() override { Leave(); }
    void Show(toolkit::TShowRequest) override
    {
        Visible = true;
        // An earlier entry is taken out first, so a form shown again stands once in the list, at
        // its end: A, B, then A again gives B, A.
        Leave();
        Backend().ShownForms.push_back(this);
        Backend().ActiveForm = this;
    }
    void Hide() override
    {
        Visible = false;
        Leave();
    }

private:
    // A form that hides gives the front to the one shown before it, as a window manager does.
    void Leave()
    {
        // With A and B shown in that order, hiding B makes A active, while hiding A leaves B
        // active. When the last one goes, ActiveForm becomes null.
        std::vector<FakeForm*>& shown = Backend().ShownForms;
        shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
        if (Backend().ActiveForm == this)
            Backend().ActiveForm = shown.empty() ? nullptr : shown.back();
    }
};

} // namespace

// ---- The backend -----------------------------------------------------------------------------

FakeBackend::FakeBackend() = default;
FakeBackend::~FakeBackend() = default;

// The caller owns the peer. The backend keeps plain pointers to peers, which their destructors
// clear, so it has to outlive them.
std::unique_ptr<backend::FormPeer> FakeBackend::CreateForm(backend::FormEvents& events)
{
    return std::make_unique<FormPeer>(*this, events);
}

// Each control is created where it stands, as the real backends create theirs.
template <class Peer, class... Events>
std::unique_ptr<Peer> Created(FakeBackend& backend, const toolkit::TRect& bounds, Events&... events)
{
    // The events go on to the peer's constructor; boxes and labels pass none.
    auto peer = std::make_unique<Peer>(backend, events...);
    peer->Bounds = bounds;
    return peer;
}

// Boxes, labels and buttons know where they stand: their context menu is their box's.
template <class Peer, class... Events>
std::unique_ptr<Peer> CreatedIn(FakeBackend& backend, backend::WinControlPeer& parent, const toolkit::TRect& bounds,
                                Events&... events)
{
    auto peer = Created<Peer>(backend, bounds, events...);
    // The parent link is what lets AskForContextMenu climb from a button to the box around it.
    peer->Parent = AsFake(&parent);
    return peer;
}

std::unique_ptr<backend::GroupBoxPeer> FakeBackend::CreateGroupBox(backend::WinControlPeer& parent,
                                                                   const toolkit::TRect& bounds)
{
    return CreatedIn<GroupBoxPeer>(*this, parent, bounds);
}

std::unique_ptr<backend::LabelPeer> FakeBackend::CreateLabel(backend::WinControlPeer& parent, const toolkit::TRect& bounds)
{
    return CreatedIn<LabelPeer>(*this, parent, bounds);
}

std::unique_ptr<backend::ButtonPeer> FakeBackend::CreateButton(backend::WinControlPeer& parent, const toolkit::TRect& bounds,
                                                               backend::ButtonEvents& events)
{
    return CreatedIn<ButtonPeer>(*this, parent, bounds, events);
}

void FakeBackend::ShowPopupMenu(backend::ControlPeer&, const toolkit::TPoint&, const std::vector<std::string>& items,
                                std::function<void(int)> chosen)
{
    // The call returns at once with the menu left open: the items and the callback wait in
    // OpenMenu for a choice, and a later menu replaces them.
    OpenMenu = FakeMenu{items, std::move(chosen)};
}

// The search starts at the control itself and stops at the first peer with context menu events.
// The point is the middle of that peer, not of the control clicked: a box of 200 by 81 gets
// 100,40. If none is found, nothing happens.
void FakePeer::AskForContextMenu()
{
    for (FakePeer* peer = this; peer != nullptr; peer = peer->Parent)
        if (peer->ContextMenu != nullptr) {
            peer->ContextMenu->ContextMenuRequested({peer->Bounds.Width / 2, peer->Bounds.Height / 2});
            return;
        }
}

std::unique_ptr<backend::EditPeer> FakeBackend::CreateEdit(backend::WinControlPeer&, const toolkit::TRect& bounds,
                                                           backend::EditEvents& events)
{
    return Created<EditPeer>(*this, bounds, events);
}

std::unique_ptr<backend::ComboBoxPeer> FakeBackend::CreateComboBox(backend::WinControlPeer&, const toolkit::TRect& bounds,
                                                                   backend::ComboBoxEvents& events)
{
    return Created<ComboBoxPeer>(*this, bounds, events);
}

std::unique_ptr<backend::GridPeer> FakeBackend::CreateGrid(backend::WinControlPeer&, const toolkit::TRect& bounds,
                                                           backend::GridEvents& events)
{
    return Created<GridPeer>(*this, bounds, events);
}

void FakeBackend::CreateApplicationWindow(const std::string& title, const toolkit::TIconImage*)
{
    ApplicationTitle = title;
}

toolkit::backend::TAnswer FakeBackend::AskYesNoCancel(const std::string& caption, const std::string& text)
{
    // With no callback set, the question counts as cancelled.
    return QuestionAsked ? QuestionAsked(caption, text) : toolkit::backend::TAnswer::Cancel;
}

// A name chosen without the kind's extension gets it, as the desktop's save dialogs add it.
std::optional<std::string> FakeBackend::ChooseFileToSave(const toolkit::backend::FileDialogRequest& request)
{
    std::optional<std::string> path = FileDialogOpened ? FileDialogOpened(request) : std::nullopt;
    // The search for a dot starts after the last slash, so a dot in a folder's name does not
    // count: "/a.b/order" gets the extension, "/a.b/order.txt" stays. Without a slash, npos + 1
    // wraps to 0 and the whole name is searched.
    if (path && path->find('.', path->find_last_of('/') + 1) == std::string::npos)
        *path += "." + request.Extension;
    return path;
}

std::optional<std::string> FakeBackend::ChooseFileToOpen(const toolkit::backend::FileDialogRequest& request)
{
    return FileDialogOpened ? FileDialogOpened(request) : std::nullopt;
}

void FakeBackend::QuitEventLoop()
{
    // Boxes can be nested, so all of those open are closed; RunBox takes them off the list as its
    // calls return.
    for (FakeBox* box : openBoxes_)
        box->Close();
}

void FakeBackend::RunBox(FakeBox& box)
{
    // The box is listed before BoxOpened runs, so QuitEventLoop can reach it from inside.
    // BoxOpened plays the user and must have the box closed when it returns. A box opened
    // meanwhile is pushed and popped within that call, so pop_back removes this one.
    openBoxes_.push_back(&box);
    if (BoxOpened)
        BoxOpened(box);
    openBoxes_.pop_back();
    if (box.Open()) {
        std::fprintf(stderr, "the box \"%s\" was left open: a real one would wait for its user for ever\n",
                     box.Text.c_str());
        // Stopping the process turns what would be an endless wait into a failure that names the
        // box.
        std::abort();
    }
}

void FakeBackend::ShowErrorBox(const std::string& caption, const std::string& text)
{
    // An error box gets no copy callback. It lives on this stack frame, so its pointer is valid
    // only while RunBox runs.
    FakeBox box(windowtest::TBoxKind::Error, caption, text, {});
    RunBox(box);
}

void FakeBackend::ShowInformationBox(const backend::InformationBoxRequest& request)
{
    FakeBox box(windowtest::TBoxKind::Information, request.Caption, request.Text, request.CopyRequested);
    RunBox(box);
}

// Latin A to Z and Russian А to Я both lie 0x20 below their small letters, as U+0410 and U+0430
// do. Ё, U+0401, stands outside that range and needs its own case. Other characters are left as
// they are.
std::string FakeBackend::LowerCase(std::string_view text)
{
    std::u32string characters = toolkit::DecodeUtf8(text);
    for (char32_t& c : characters) {
        if ((c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я'))
            c += 0x20;
        else if (c == U'Ё')
            c = U'ё';
    }
    return toolkit::EncodeUtf8(characters);
}

toolkit::TSize FakeBackend::MeasureText(const toolkit::TFont& font, std::string_view text)
{
    // Sizes are made up from fixed numbers, so layouts do not depend on installed fonts. A height
    // of -11 gives 13, and five characters are 30 wide; a height of zero or more is taken as it
    // is.
    const int height = font.Height < 0 ? -font.Height + 2 : font.Height;
    return {6 * toolkit::Utf8Length(text), height};
}

// ---- The user's side -------------------------------------------------------------------------

void FakeBackend::Click(FakeWinPeer& peer)
{
    if (!peer.Enabled || !peer.Visible)
        return;
    // The focus moves before the click is delivered, so a handler that moves it elsewhere has the
    // last word.
    focus_ = &peer;
    peer.Clicked();
}

void FakeBackend::Type(std::string_view characters)
{
    // The focus is looked up again for each character, since a handler may move it or destroy the
    // control in the middle of the text.
    for (char32_t character : toolkit::DecodeUtf8(characters))
        if (focus_ != nullptr)
            focus_->Typed(character);
}

void FakeBackend::MoveFocus(bool backwards)
{
    if (ActiveForm == nullptr || ActiveForm->TabSequence.empty())
        return;
    std::vector<FakeWinPeer*>& sequence = ActiveForm->TabSequence;
    const auto size = static_cast<std::ptrdiff_t>(sequence.size());
    const auto found = std::find(sequence.begin(), sequence.end(), focus_);
    // If the focused control is not in the sequence, the start value is chosen so that Tab lands
    // on the first control and Shift+Tab on the last. Adding size - 1 steps back without going
    // negative: of three, 0 goes to (0 + 2) % 3 = 2. The type is signed because of the -1.
    std::ptrdiff_t at = found == sequence.end() ? (backwards ? 0 : -1) : found - sequence.begin();
    at = (at + (backwards ? size - 1 : 1)) % size;
    focus_ = sequence[static_cast<std::size_t>(at)];
    // Tab tells the control how it was entered, which a click does not.
    focus_->EnteredByKeyboard();
}

void FakeBackend::Press(TKey key, TModifiers modifiers)
{
    // The order matters: Tab and Alt+F4 are taken first, then the active form's shortcuts, and
    // what is left goes to the focused control. Tab with Ctrl or Alt is treated like any other
    // key.
    if (key == TKey::Tab && (modifiers & (windowtest::Ctrl | windowtest::Alt)) == 0) {
        MoveFocus((modifiers & windowtest::Shift) != 0);
        return;
    }
    if (key == TKey::F4 && modifiers == windowtest::Alt) {
        if (ActiveForm != nullptr)
            ActiveForm->RequestClose();
        return;
    }
    const toolkit::TShortCut shortCut{static_cast<int>(key), (modifiers & windowtest::Ctrl) != 0,
                                      (modifiers & windowtest::Shift) != 0};
    // The shortcut value carries Ctrl and Shift but not Alt, so keys with Alt are kept out;
    // otherwise Alt+Insert would match a plain Insert.
    if (ActiveForm != nullptr && (modifiers & windowtest::Alt) == 0 && ActiveForm->PressShortCut(shortCut))
        return;
    if (focus_ != nullptr)
        focus_->Pressed(key, modifiers);
}

bool FakeBackend::Print(const toolkit::TPrintRequest& request)
{
    // Cancelling and failing both leave before the results are written, so PrintedDocument and
    // PrintedPages keep what an earlier print left there.
    if (PrintAnswer == TPrintAnswer::Cancel)
        return false;
    if (PrintAnswer == TPrintAnswer::Fail)
        throw std::runtime_error(PrintFailure);
    PrintedDocument = request.DocumentName;
    // The layout gets a measure of 18 units a character whatever the font, so its line and page
    // breaks come out the same on each machine.
    PrintedPages = request.Layout([](std::string_view text, const toolkit::TPrintFont&) {
        return 18 * toolkit::Utf8Length(text);
    });
    return true;
}

bool FakeForm::PressShortCut(const toolkit::TShortCut& key)
{
    // Key, Ctrl and Shift must all match a registered shortcut. True tells Press that the key is
    // used up and must not reach the focused control.
    if (std::find(ShortCuts.begin(), ShortCuts.end(), key) == ShortCuts.end())
        return false;
    events_.ShortCutPressed(key);
    return true;
}

FakeBackend* RunningFake()
{
    // The result is null when the current backend is not the fake.
    return dynamic_cast<FakeBackend*>(toolkit::CurrentBackend());
}

} // namespace fake
