/*
 * Turns a test's clicks, keys and questions into calls on the in-memory peers of a fake backend.
 * An action finds the control's peer through PeerOf and As, brings its form to the front where it
 * needs to, and lets the peer report the event to the form; queries read the state the peer keeps.
 * Typing, key presses, Paste and Cut name no control and go to the focus, so a click or SelectAll
 * has to come first. Boxes and dialogs opened on the way call back into the driver, which answers
 * them before the action returns.
 */
#include "tests/ui/fake/FakeDriver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "tests/ui/driver/WindowDriver.h"
#include "ui/app/Unit1.h"

namespace fake {

FakePeer& PeerOf(const toolkit::TControl& control)
{
    if (control.Peer() == nullptr)
        throw std::logic_error(control.Name() + " has no native widget");
    // The cast checks nothing, so the handle must point to a FakePeer; As builds on this and
    // checks the kind at run time.
    return *static_cast<FakePeer*>(control.Peer()->NativeHandle());
}

namespace {

template <class Kind>
Kind& As(const toolkit::TControl& control)
{
    auto* peer = dynamic_cast<Kind*>(&PeerOf(control));
    if (peer == nullptr)
        throw std::logic_error(control.Name() + " is not that kind of control");
    return *peer;
}

// The user acts in the window of the control, which comes to the front.
void Activate(FakeBackend& backend, const toolkit::TControl& control)
{
    toolkit::TForm* form = const_cast<toolkit::TControl&>(control).ParentForm();
    // With no form, or one that has no peer yet, the active form stays as it was.
    if (form != nullptr && form->Peer() != nullptr)
        backend.ActiveForm = &As<FakeForm>(*form);
}

} // namespace

FakeDriver::FakeDriver()
{
    auto backend = std::make_unique<FakeBackend>();
    // The frame takes ownership below, so this plain pointer is good only while frame_ lives.
    backend_ = backend.get();
    // The handlers are set before Form1 is created, so a box opened during its creation or first
    // showing is answered too.
    backend_->BoxOpened = [this](FakeBox& box) { Answer(box); };
    backend_->QuestionAsked = [this](const std::string& caption, const std::string& text) {
        return Asked({windowtest::TBoxKind::Question, caption, text, 0});
    };
    backend_->FileDialogOpened = [this](const toolkit::backend::FileDialogRequest&) { return TakeChosenFile(); };
    frame_ = std::make_unique<ui::TFrame>(std::move(backend));
    ui::Application->CreateForm(Form1);
    Form1->Show();
}

FakeDriver::~FakeDriver()
{
    frame_.reset();
    // Form1 is global and outlives the driver; it is cleared only after the frame's teardown,
    // which may still use it.
    Form1 = nullptr;
}

void FakeDriver::Answer(FakeBox& box)
{
    const std::vector<windowtest::TKeyStroke> keys = TakeAnswer();
    const std::size_t noted = Seen({box.Kind, box.Caption, box.Text, 0});
    int pressed = 0;
    for (const windowtest::TKeyStroke& key : keys) {
        if (!box.Open())
            break;
        box.Press(key.Key, key.Modifiers);
        ++pressed;
    }
    // A box must not stay open, so OK closes it when the keys did not. The count tells the cases
    // apart: of three keys with the second closing the box, 2 is noted and the third is dropped;
    // no keys at all gives 0; keys that left it open give -1.
    if (box.Open()) {
        pressed = keys.empty() ? 0 : -1;
        box.ClickOk();
    }
    Closed(noted, pressed);
}

void FakeDriver::DropFiles(const toolkit::TForm& form, const std::vector<std::string>& paths)
{
    Activate(*backend_, form);
    As<FakeForm>(form).DropFiles(paths);
}

void FakeDriver::Click(const toolkit::TControl& control)
{
    Activate(*backend_, control);
    backend_->Click(As<FakeWinPeer>(control));
}

void FakeDriver::Type(std::string_view characters)
{
    backend_->Type(characters);
}

void FakeDriver::Press(windowtest::TKey key, windowtest::TModifiers modifiers)
{
    backend_->Press(key, modifiers);
}

void FakeDriver::Pick(const toolkit::TComboBox& list, int index)
{
    Activate(*backend_, list);
    As<FakeComboBox>(list).Pick(index);
}

void FakeDriver::SelectAll(const toolkit::TWinControl& control)
{
    // Looked up first, so a control of the wrong kind throws before the active form or the focus
    // changes.
    FakeWinPeer& peer = As<FakeWinPeer>(control);
    Activate(*backend_, control);
    backend_->SetFocus(&peer);
    // A field or list highlights its whole text here; other kinds just have the focus.
    peer.EnteredByKeyboard();
}

void FakeDriver::Paste()
{
    if (backend_->Focus() != nullptr)
        backend_->Focus()->Replaced(backend_->Clipboard);
}

void FakeDriver::Cut()
{
    FakeWinPeer* focus = backend_->Focus();
    const FakeText* text = nullptr;
    if (auto* field = dynamic_cast<FakeEdit*>(focus))
        text = &field->Field;
    else if (auto* list = dynamic_cast<FakeComboBox*>(focus))
        text = &list->EditPart;
    // Covers no focus as well, since the casts of a null pointer give null. The clipboard keeps
    // its content when nothing is highlighted.
    if (text == nullptr || text->State.SelLength == 0)
        return;
    // Copied before Replaced removes it: with "2." highlighted in "12.5", the clipboard gets "2."
    // and "15" stays.
    backend_->Clipboard = text->Highlighted();
    focus->Replaced("");
}

std::string FakeDriver::Text(const toolkit::TControl& control)
{
    FakePeer& peer = PeerOf(control);
    // Fields and lists keep their live text in a FakeText, so the peer's own Text is the answer
    // only for the remaining kinds.
    if (auto* field = dynamic_cast<FakeEdit*>(&peer))
        return field->Field.State.Text;
    if (auto* list = dynamic_cast<FakeComboBox*>(&peer))
        return list->EditPart.State.Text;
    if (auto* label = dynamic_cast<FakeLabel*>(&peer))
        return label->Shown;
    return peer.Text;
}

std::string FakeDriver::Tooltip(const toolkit::TControl& control)
{
    auto* label = dynamic_cast<FakeLabel*>(&PeerOf(control));
    return label != nullptr && label->Shown != label->Text ? label->Text : std::string();
}

int FakeDriver::SelectedIndex(const toolkit::TComboBox& list)
{
    return As<FakeComboBox>(list).Index;
}

toolkit::TEditState FakeDriver::EditState(const toolkit::TWinControl& control)
{
    FakePeer& peer = PeerOf(control);
    if (auto* list = dynamic_cast<FakeComboBox*>(&peer))
        return list->EditPart.State;
    return As<FakeEdit>(control).Field.State;
}

std::vector<std::string> FakeDriver::GridHeader(const toolkit::TGrid& grid)
{
    std::vector<std::string> captions;
    for (const toolkit::TGridColumn& column : As<FakeGrid>(grid).Columns)
        captions.push_back(column.Caption);
    return captions;
}

int FakeDriver::GridRowCount(const toolkit::TGrid& grid)
{
    return As<FakeGrid>(grid).RowCount;
}

std::string FakeDriver::GridCellText(const toolkit::TGrid& grid, int row, int column)
{
    return As<FakeGrid>(grid).CellText(row, column);
}

int FakeDriver::GridSelectedRow(const toolkit::TGrid& grid)
{
    return As<FakeGrid>(grid).Selected;
}

void FakeDriver::ClickGridRow(const toolkit::TGrid& grid, int row)
{
    Activate(*backend_, grid);
    As<FakeGrid>(grid).ClickRow(row);
}

void FakeDriver::RightClick(const toolkit::TControl& control)
{
    Activate(*backend_, control);
    PeerOf(control).AskForContextMenu();
}

std::vector<std::string> FakeDriver::MenuItems()
{
    return backend_->OpenMenu ? backend_->OpenMenu->Items : std::vector<std::string>{};
}

void FakeDriver::ChooseMenuItem(const std::string& caption)
{
    if (!backend_->OpenMenu)
        throw std::logic_error("no popup menu is open");
    // Taken out before the choice is reported, so a menu opened by the handler is not lost; an
    // unknown caption also leaves the menu closed.
    const FakeMenu menu = *std::exchange(backend_->OpenMenu, std::nullopt);
    const auto found = std::find(menu.Items.begin(), menu.Items.end(), caption);
    if (found == menu.Items.end())
        throw std::logic_error("the menu has no item " + caption);
    // The handler gets the position: "Print" in {"Copy", "Print"} gives 1, and of equal captions
    // the first counts.
    menu.Chosen(static_cast<int>(found - menu.Items.begin()));
}

void FakeDriver::Settle()
{
    // Dismisses an open menu without reporting a choice.
    backend_->OpenMenu.reset();
    Activate(*backend_, *Form1);
}

bool FakeDriver::HasFocus(const toolkit::TWinControl& control)
{
    return backend_->Focus() == &As<FakeWinPeer>(control);
}

} // namespace fake

std::unique_ptr<windowtest::TWindowDriver> windowtest::StartForm1()
{
    // One driver at a time: each sets the global Form1, and its destructor clears it.
    return std::make_unique<fake::FakeDriver>();
}
