// Editable drop-down lists after the ARIA combobox pattern: an edit part (role combobox, inline
// completion) and a drop-down part (role listbox) with the entries. The front decides which entry
// is selected; this peer only reports keystrokes, picks and the user's other edits, and shows the
// front's answers.

#include <algorithm>

#include "ui/toolkit/AnsiCodePage.h"
#include "ui/toolkit/Utf8.h"
#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebPeer.h"
#include "ui/toolkit/web/WebText.h"

namespace toolkit::web {

namespace {

class ComboBoxPeer final : public TWebWinPeer<backend::ComboBoxPeer>, private TEventTarget {
public:
    ComboBoxPeer(backend::WinControlPeer& parent, backend::ComboBoxEvents& events)
        : TWebWinPeer(&parent, CreateElement("div", "kbt-combo")), events_(events), link_(*this),
          input_(CreateTextInput("kbt-combo-edit")), button_(CreateElement("span", "kbt-combo-button")),
          listbox_(CreateElement("div", "kbt-listbox"))
    {
        const std::string id = Page().call<std::string>("newId", std::string("kbt-list-"));
        listbox_.set("id", id);
        listbox_.set("hidden", true);
        listbox_.call<void>("setAttribute", std::string("role"), std::string("listbox"));
        input_.call<void>("setAttribute", std::string("role"), std::string("combobox"));
        input_.call<void>("setAttribute", std::string("aria-autocomplete"), std::string("inline"));
        input_.call<void>("setAttribute", std::string("aria-expanded"), std::string("false"));
        input_.call<void>("setAttribute", std::string("aria-controls"), id);
        button_.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
        Outer().call<void>("appendChild", input_);
        Outer().call<void>("appendChild", button_);
        Document()["body"].call<void>("appendChild", listbox_);
        Page().call<void>("listenToCombo", Outer(), input_, button_, listbox_, link_.Handle());
    }

    ~ComboBoxPeer() override { listbox_.call<void>("remove"); }

    val Focusable() const override { return input_; }
    // The entries keep the layer's font when the drop-down part opens.
    void SetFont(const TFont& font) override
    {
        TWebWinPeer::SetFont(font);
        SetCssFont(listbox_, font);
    }
    void SetText(const std::string& text) override { input_.set("value", text); }
    void SetItems(const std::vector<std::string>& items) override
    {
        // One call for all entries: a list of the diameters holds 91.
        std::string lines;
        for (const std::string& item : items)
            lines += item + '\n';
        Page().call<void>("fillListbox", listbox_, lines);
        count_ = static_cast<int>(items.size());
        index_ = std::min(index_, count_ - 1);
    }
    void SetSelection(int index, const TEditState& shown) override
    {
        index_ = index;
        ApplyEditState(input_, shown);
        Page().call<void>("markOption", input_, listbox_, index);
    }
    TEditState EditState() const override { return EditStateOf(input_); }

private:
    int HandleEvent(TEventKind kind, int argument) override
    {
        switch (kind) {
        case TEventKind::ComboChar:
            return CharTyped(static_cast<char32_t>(argument));
        case TEventKind::ComboBackspace:
            return Apply(events_.BackspaceTyped(EditState())) ? 1 : 0;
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
            Page().call<void>("markOption", input_, listbox_, index_);
            return 0;
        case TEventKind::ComboToggle:
            ShowDropDown(listbox_["hidden"].as<bool>());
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
        Page().call<void>("showListbox", Outer(), input_, listbox_, open, backend::DropDownCount);
    }

    backend::ComboBoxEvents& events_;
    TEventLink link_;
    val input_;
    val button_;
    val listbox_;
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
