// The window: the form peer. On a page the window's caption is the document's title, and its
// client area is a block of the page; the browser gives it no place of its own on the screen.

#include <vector>

#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

class FormPeer final : public TWebWinPeer<backend::FormPeer> {
public:
    explicit FormPeer(backend::FormEvents&) : TWebWinPeer(nullptr, Batch().NewElement("div", "kbt-form"))
    {
        Batch().Set(Outer(), "hidden", true);
        Batch().Call("placeWindow", TElementRef{Outer()});
    }

    void SetText(const std::string& text) override { Batch().Call("setTitle", text); }
    void SetTabStop(bool) override {} // the window itself never takes the focus
    void SetFocus() override {}
    // The page places the window; a designed place on the screen means nothing in it.
    void SetPosition(const TPoint&) override {}
    void SetClientSize(const TSize& size) override { SetCssBounds(Outer(), {0, 0, size.Width, size.Height}); }
    // Nothing of a page can be resized or maximised by its user; both styles look alike.
    void SetTabSequence(const std::vector<backend::WinControlPeer*>& sequence) override
    {
        std::vector<TElementRef> elements;
        for (backend::WinControlPeer* peer : sequence)
            elements.push_back({ElementOf(*peer).Focusable()});
        Batch().Call("setTabSequence", TElementRef{Outer()}, elements);
    }
    // Maximised and minimised mean nothing to a page: every request shows the window (once the
    // page knows the decimal mark).
    void Show(TShowRequest) override { Batch().Call("showWindow", TElementRef{Outer()}); }
    void Hide() override { Batch().Set(Outer(), "hidden", true); }
};

} // namespace

std::unique_ptr<backend::FormPeer> CreateFormPeer(backend::FormEvents& events)
{
    return std::make_unique<FormPeer>(events);
}

} // namespace toolkit::web
