// Editable drop-down lists after the ARIA combobox pattern: an edit part (role combobox, inline
// completion) and a drop-down part (role listbox) with the entries. The front decides which entry
// is selected; this peer only reports keystrokes, picks and the user's other edits, and shows the
// front's answers.

#include <algorithm>

#include "ui/toolkit/rules/AnsiCodePage.h"
#include "ui/toolkit/rules/Utf8.h"
#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebPeer.h"
#include "ui/toolkit/web/WebText.h"

namespace toolkit::web {

namespace {

class ComboBoxPeer final : public TWebWinPeer<backend::ComboBoxPeer>, private TEventTarget {
public:
    ComboBoxPeer(backend::WinControlPeer& parent, backend::ComboBoxEvents& events)
        : TWebWinPeer(&parent, Batch().NewElement("div", "kbt-combo")), events_(events), link_(*this),
          input_(CreateTextInput("kbt-combo-edit")), button_(Batch().NewElement("span", "kbt-combo-button")),
          listbox_(Batch().NewElement("div", "kbt-listbox"))
    {
        const std::string id = "kbt-list-" + std::to_string(listbox_);
        TPageBatch& batch = Batch();
        batch.Set(listbox_, "id", id);
        batch.Set(listbox_, "hidden", true);
        batch.SetAttribute(listbox_, "role", "listbox");
        batch.SetAttribute(input_, "role", "combobox");
        batch.SetAttribute(input_, "aria-autocomplete", "inline");
        batch.SetAttribute(input_, "aria-expanded", "false");
        batch.SetAttribute(input_, "aria-controls", id);
        batch.SetAttribute(button_, "aria-hidden", "true");
        batch.CallOn(Outer(), "appendChild", TElementRef{input_});
        batch.CallOn(Outer(), "appendChild", TElementRef{button_});
        batch.Call("appendToPage", TElementRef{listbox_});
        batch.Call("listenToCombo", TElementRef{Outer()}, TElementRef{input_}, TElementRef{button_},
                   TElementRef{listbox_}, link_.Handle());
    }

    ~ComboBoxPeer() override { Batch().RemoveElement(listbox_); }

    int Focusable() const override { return input_; }
    // The entries keep the layer's font when the drop-down part opens.
    void SetFont(const TFont& font) override
    {
        TWebWinPeer::SetFont(font);
        SetCssFont(listbox_, font);
    }
    void SetText(const std::string& text) override { Batch().Set(input_, "value", text); }
    void SetItems(const std::vector<std::string>& items) override
    {
        // One call for all entries: a list of the diameters holds 91.
        std::string lines;
        for (const std::string& item : items)
            lines += item + '\n';
        Batch().Call("fillListbox", TElementRef{listbox_}, lines);
        count_ = static_cast<int>(items.size());
        index_ = std::min(index_, count_ - 1);
    }
    void SetSelection(int index, const TEditState& shown) override
    {
        index_ = index;
        ApplyEditState(input_, shown);
        Batch().Call("markOption", TElementRef{input_}, TElementRef{listbox_}, index);
    }
    TEditState EditState() const override { return EditStateOf(input_); }

private:
    int HandleEvent(TEventKind kind, int argument) override
    {
        switch (kind) {
        case TEventKind::ComboChar:
            return CharTyped(static_cast<char32_t>(argument));
        case TEventKind::ComboBackspace: {
            // Only the keystroke that types Backspace completes; Ctrl+Backspace stays the browser's.
            const TKeyInput input = UnpackKeyInput(argument);
            if (input.Key != TKeyCode::Backspace || ControlCharacterOf(input) != '\b')
                return 0;
            return Apply(events_.BackspaceTyped(EditState())) ? 1 : 0;
        }
        case TEventKind::ComboStep:
            Step(argument);
            return 0;
        case TEventKind::ComboPicked:
            ShowDropDown(false);
            if (argument >= 0 && argument < count_)
                events_.SelectedByUser(argument);
            return 0;
        case TEventKind::ComboEdited:
            // The edit part keeps what the user left in it; only the marked entry follows.
            index_ = events_.TextEdited(EditState());
            Batch().Call("markOption", TElementRef{input_}, TElementRef{listbox_}, index_);
            return 0;
        case TEventKind::ComboToggle:
            ShowDropDown(!open_);
            return 0;
        default:
            return 0;
        }
    }

    // Returns the character the edit part takes as typed (0: consumed by completion).
    int CharTyped(char32_t typed)
    {
        const char key = ToAnsi(typed);
        if (CharacterToInsert(key) == 0)
            return static_cast<int>(typed);
        if (Apply(events_.CharTyped(EncodeUtf8(FromAnsi(key)), EditState())))
            return 0;
        // A character the code page lacks goes in as the code page has it.
        return key == '?' ? '?' : static_cast<int>(typed);
    }

    bool Apply(const TComboAnswer& answer)
    {
        if (answer.Consumed)
            SetSelection(answer.Index, answer.Shown);
        return answer.Consumed;
    }

    // The arrows step through the entries; with none selected the first one is taken.
    void Step(int delta)
    {
        if (count_ == 0)
            return;
        const int target = index_ < 0 ? 0 : std::clamp(index_ + delta, 0, count_ - 1);
        if (target != index_)
            events_.SelectedByUser(target);
    }

    void ShowDropDown(bool open)
    {
        open_ = open;
        Batch().Call("showListbox", TElementRef{Outer()}, TElementRef{input_}, TElementRef{listbox_}, open,
                     backend::DropDownCount);
    }

    backend::ComboBoxEvents& events_;
    TEventLink link_;
    int input_;
    int button_;
    int listbox_;
    bool open_ = false; // whether the drop-down part is open
    int index_ = -1;
    int count_ = 0;
};

} // namespace

std::unique_ptr<backend::ComboBoxPeer> CreateComboBoxPeer(backend::WinControlPeer& parent,
                                                          backend::ComboBoxEvents& events)
{
    return std::make_unique<ComboBoxPeer>(parent, events);
}

} // namespace toolkit::web
