#include "ui/toolkit/ComboBox.h"

#include "ui/toolkit/Application.h"
#include "ui/toolkit/rules/ComboCompletion.h"
#include "ui/toolkit/Dispatch.h"
#include "ui/toolkit/rules/Utf8.h"

namespace toolkit {

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetTabStop(true);
    items_.OnChange = [this] { ItemsChanged(); };
}

backend::ComboBoxPeer* TComboBox::ComboPeer() const
{
    return static_cast<backend::ComboBoxPeer*>(Peer());
}

void TComboBox::SetItemIndex(int index)
{
    // An index outside the list means no selection; it is not an error.
    if (index < -1 || index >= items_.Count())
        index = -1;
    std::string text = items_.Strings(index);
    int length = Utf8Length(text);
    Show(index, {text, 0, length}); // the shown entry is highlighted whole, as a click would leave it
}

std::string TComboBox::Text() const
{
    return EditState().Text;
}

void TComboBox::SetText(std::string_view text)
{
    // The selected index stays as it was, even if the text differs from that entry; the caret goes
    // to the end with nothing highlighted.
    Show(itemIndex_, {std::string(text), Utf8Length(text), 0});
}

TEditState TComboBox::EditState() const
{
    return HandleAllocated() ? ComboPeer()->EditState() : shown_;
}

void TComboBox::Show(int index, const TEditState& shown)
{
    itemIndex_ = index;
    shown_ = shown;
    StoreText(shown.Text);
    if (HandleAllocated())
        ComboPeer()->SetSelection(itemIndex_, shown_);
}

void TComboBox::ItemsChanged()
{
    // The selection is kept by position: with entry 4 selected and the list cut to 3 entries, it
    // becomes none.
    if (itemIndex_ >= items_.Count())
        itemIndex_ = -1;
    if (HandleAllocated()) {
        ComboPeer()->SetItems(items_.Items());
        ComboPeer()->SetSelection(itemIndex_, EditState());
    }
}

std::unique_ptr<backend::ControlPeer> TComboBox::CreatePeer(backend::WinControlPeer& parent)
{
    return CurrentBackend()->CreateComboBox(parent, BoundsRect(), *this);
}

void TComboBox::InitializePeer()
{
    TWinControl::InitializePeer();
    ComboPeer()->SetItems(items_.Items());
    ComboPeer()->SetSelection(itemIndex_, shown_);
}

void TComboBox::DestroyHandle()
{
    if (HandleAllocated())
        shown_ = ComboPeer()->EditState(); // what the user typed outlives the widget
    TWinControl::DestroyHandle();
}

void TComboBox::ChangedBy(int indexBefore)
{
    if (itemIndex_ != indexBefore && OnChange)
        OnChange(this);
}

TComboAnswer TComboBox::CharTyped(const std::string& character, const TEditState& before) noexcept
{
    TComboAnswer answer;
    Guarded(this, [&] {
        answer = CompleteTypedCharacter(items_.Items(), before, itemIndex_, character);
        if (answer.Consumed) {
            const int before = itemIndex_;
            itemIndex_ = answer.Index;
            shown_ = answer.Shown;
            ChangedBy(before);
        }
    });
    return answer;
}

TComboAnswer TComboBox::BackspaceTyped(const TEditState& before) noexcept
{
    TComboAnswer answer;
    Guarded(this, [&] {
        answer = ApplyBackspace(before, itemIndex_);
        const int previous = itemIndex_;
        itemIndex_ = answer.Index;
        shown_ = answer.Shown;
        ChangedBy(previous);
    });
    return answer;
}

void TComboBox::SelectedByUser(int index) noexcept
{
    Guarded(this, [&] {
        const int before = itemIndex_;
        SetItemIndex(index);
        ChangedBy(before);
    });
}

int TComboBox::TextEdited(const TEditState& after) noexcept
{
    Guarded(this, [&] {
        const int before = itemIndex_;
        itemIndex_ = SelectionAfterEdit(items_.Items(), after.Text);
        shown_ = after;
        ChangedBy(before);
    });
    return itemIndex_;
}

} // namespace toolkit
