// Push buttons: a click, Enter or Space on the focused button is one click.

#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

// Connects one page button to the front's ButtonEvents: the constructor hands the script a link to
// this object, and the events come back through HandleEvent.
class ButtonPeer final : public TWebWinPeer<backend::ButtonPeer>, private TEventTarget {
public:
    ButtonPeer(backend::WinControlPeer& parent, backend::ButtonEvents& events)
        : TWebWinPeer(&parent, Batch().NewElement("button", "kbt-button")), events_(events), link_(*this)
    {
        Batch().Set(Outer(), "type", "button");
        // Must come after link_ is initialised, since the handle passed here is its number.
        Batch().Call("listenToButton", TElementRef{Outer()}, link_.Handle());
    }

private:
    int HandleEvent(TEventKind kind, int) override
    {
        if (kind == TEventKind::Click)
            events_.Clicked();
        return 0;
    }

    backend::ButtonEvents& events_;
    // Declared last and therefore destroyed first: the link is dropped before the base class
    // removes the element.
    TEventLink link_;
};

} // namespace

std::unique_ptr<backend::ButtonPeer> CreateButtonPeer(backend::WinControlPeer& parent, backend::ButtonEvents& events)
{
    return std::make_unique<ButtonPeer>(parent, events);
}

} // namespace toolkit::web
