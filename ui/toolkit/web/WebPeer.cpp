#include "ui/toolkit/web/WebPeer.h"

#include <cstdint>

namespace toolkit::web {

// Both live as long as the page: looked up once. The page's object is lent, not copied (each copy
// of a handle is a call into the page's script to count it, and another to let it go).
const val& Page()
{
    static const val page = val::module_property("kubaturnikPage");
    return page;
}

val Document()
{
    static const val document = val::global("document");
    return document;
}

val CreateElement(const char* tag, const char* className)
{
    val element = Document().call<val>("createElement", std::string(tag));
    if (className != nullptr && *className != '\0')
        element.set("className", std::string(className));
    return element;
}

TWebElement::~TWebElement()
{
    outer_.call<void>("remove");
}

TWebElement& ElementOf(const backend::ControlPeer& peer)
{
    return *static_cast<TWebElement*>(peer.NativeHandle());
}

TEventLink::TEventLink(TEventTarget& target) : handle_(val::object())
{
    handle_.set("peer", static_cast<double>(reinterpret_cast<std::uintptr_t>(&target)));
}

TEventLink::~TEventLink()
{
    handle_.set("peer", 0);
}

} // namespace toolkit::web
