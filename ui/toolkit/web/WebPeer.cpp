/*
 * Ties page elements and event links to C++ lifetimes: constructors queue their placing or
 * creation in the batch, destructors their removal.
 */
#include "ui/toolkit/web/WebPeer.h"

#include <cstdint>

namespace toolkit::web {

TWebElement::TWebElement(int parent, int outer) : outer_(outer)
{
    if (parent != 0)
        Batch().CallOn(parent, "appendChild", TElementRef{outer_});
}

TWebElement::~TWebElement()
{
    Batch().RemoveElement(outer_);
}

const std::string& TWebElement::FocusableId()
{
    // Built on demand, since in the constructor the virtual Focusable() would still give outer_.
    if (focusableId_.empty()) {
        focusableId_ = "kbt-control-" + std::to_string(Focusable());
        Batch().Set(Focusable(), "id", focusableId_);
    }
    return focusableId_;
}

TWebElement& ElementOf(const backend::ControlPeer& peer)
{
    // Must name TWebElement, the type NativeHandle turned into void*.
    return *static_cast<TWebElement*>(peer.NativeHandle());
}

TEventLink::TEventLink(TEventTarget& target) : link_(Batch().NewLink(reinterpret_cast<std::uintptr_t>(&target))) {}

TEventLink::~TEventLink()
{
    Batch().DropLink(link_);
}

} // namespace toolkit::web
