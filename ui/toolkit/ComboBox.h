#pragma once
// TComboBox: an editable drop-down list. The layer, not the native control, decides which entry is
// selected: picking or stepping selects an entry, typing completes from the entries, Backspace
// leaves no entry selected and any other edit selects the entry that the text equals, or none
// (ComboCompletion.h); typing never opens the drop-down part.

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Events.h"
#include "ui/toolkit/Strings.h"

namespace toolkit {

class TComboBox : public TWinControl, private backend::ComboBoxEvents {
public:
    explicit TComboBox(TComponent* AOwner);

    // The entries, in the order given (not sorted).
    TStrings* Items() { return &items_; }
    const TStrings* Items() const { return &items_; }

    // The selected entry, -1 for none. Setting it shows the entry's text (nothing for -1).
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // The text of the edit part, which may differ from the selected entry's.
    std::string Text() const override;
    void SetText(std::string_view text) override;
    TEditState EditState() const;
    // The user moved the selected entry (a pick, an arrow, completion, an edit); never for SetItemIndex.
    TNotifyEvent OnChange;

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;
    void InitializePeer() override;
    void DestroyHandle() override;

private:
    backend::ComboBoxPeer* ComboPeer() const;
    void ItemsChanged();
    void ChangedBy(int indexBefore);
    void Show(int index, const TEditState& shown);
    TComboAnswer CharTyped(const std::string& character, const TEditState& before) noexcept override;
    TComboAnswer BackspaceTyped(const TEditState& before) noexcept override;
    void SelectedByUser(int index) noexcept override;
    int TextEdited(const TEditState& after) noexcept override;

    TStrings items_;
    int itemIndex_ = -1;
    TEditState shown_;
};

} // namespace toolkit
