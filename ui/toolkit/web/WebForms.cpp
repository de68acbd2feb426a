// The window: the form peer. On a page the window's caption is the document's title, and its
// client area is a block of the page; the browser gives it no place of its own on the screen.

#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

// The page's place for the window: <main id="kubaturnik">, or the body of a page without one.
val WindowPlace()
{
    val place = Document().call<val>("getElementById", std::string("kubaturnik"));
    return place.isNull() ? Document()["body"] : place;
}

class FormPeer final : public TWebWinPeer<backend::FormPeer> {
public:
    explicit FormPeer(backend::FormEvents&) : TWebWinPeer(nullptr, CreateElement("div", "kbt-form"))
    {
        Outer().set("hidden", true);
        WindowPlace().call<void>("appendChild", Outer());
    }

    void SetText(const std::string& text) override { Document().set("title", text); }
    void SetTabStop(bool) override {} // the window itself never takes the focus
    void SetFocus() override {}
    // The page places the window; a designed place on the screen means nothing in it.
    void SetPosition(const TPoint&) override {}
    void SetClientSize(const TSize& size) override { SetCssBounds(Outer(), {0, 0, size.Width, size.Height}); }
    // Nothing of a page can be resized or maximised by its user; both styles look alike.
    void SetTabSequence(const std::vector<backend::WinControlPeer*>& sequence) override
    {
        val elements = val::array();
        for (backend::WinControlPeer* peer : sequence)
            elements.call<void>("push", ElementOf(*peer).Focusable());
        Page().call<void>("setTabSequence", Outer(), elements);
    }
    // Maximised and minimised mean nothing to a page: every request shows the window.
    void Show(TShowRequest) override { Outer().set("hidden", false); }
    void Hide() override { Outer().set("hidden", true); }
};

} // namespace

std::unique_ptr<backend::FormPeer> CreateFormPeer(backend::FormEvents& events)
{
    return std::make_unique<FormPeer>(events);
}

} // namespace toolkit::web
