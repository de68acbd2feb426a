// Single-line edit fields: every typed character passes the front's KeyPressed first, as one byte
// of the ANSI code page; a paste or a drop goes in unfiltered, as on the desktop.

#include "ui/toolkit/rules/AnsiCodePage.h"
#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebPeer.h"
#include "ui/toolkit/web/WebText.h"

namespace toolkit::web {

namespace {

class EditPeer final : public TWebWinPeer<backend::EditPeer>, private TEventTarget {
public:
    EditPeer(backend::WinControlPeer& parent, backend::EditEvents& events)
        : TWebWinPeer(&parent, CreateTextInput("kbt-edit")), events_(events), link_(*this)
    {
        Batch().Call("listenToEdit", TElementRef{Outer()}, link_.Handle());
    }

    void SetText(const std::string& text) override { Batch().Set(Outer(), "value", text); }
    TEditState EditState() const override { return EditStateOf(Outer()); }
    void SetEditState(const TEditState& state) override { ApplyEditState(Outer(), state); }
    void SetNumericKeyboard(bool numeric) override { SetOrRemoveAttribute(Outer(), "inputmode", numeric ? "numeric" : ""); }

private:
    int HandleEvent(TEventKind kind, int argument) override
    {
        switch (kind) {
        case TEventKind::EditKey: {
            // A keystroke: -1 keeps its own effect (it types no control character, or the front
            // takes that character as it is).
            const char key = ControlCharacterOf(UnpackKeyInput(argument));
            if (key == 0)
                return -1;
            const char answer = events_.KeyPressed(key);
            return answer == key ? -1 : CharacterToInsert(answer);
        }
        case TEventKind::EditChar: {
            const auto typed = static_cast<char32_t>(argument);
            const char key = ToAnsi(typed);
            const char answer = events_.KeyPressed(key);
            return answer == key ? argument : CharacterToInsert(answer);
        }
        default:
            return 0;
        }
    }

    backend::EditEvents& events_;
    TEventLink link_;
};

} // namespace

std::unique_ptr<backend::EditPeer> CreateEditPeer(backend::WinControlPeer& parent, backend::EditEvents& events)
{
    return std::make_unique<EditPeer>(parent, events);
}

} // namespace toolkit::web
