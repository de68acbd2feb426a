#pragma once
// What every peer of this backend does alike: it owns one element of the page (and a focusable one
// inside it for lists) and forwards the common properties to it, through the page's batch.

#include <string>

#include "ui/toolkit/Peers.h"
#include "ui/toolkit/web/WebBatch.h"
#include "ui/toolkit/web/WebConvert.h"
#include "ui/toolkit/web/WebEvents.h"
#include "ui/toolkit/web/WebImports.h"

namespace toolkit::web {

// The element side of every peer, whatever its interface: elements by their numbers in the batch.
class TWebElement {
public:
    // `outer` is placed in the parent element `parent` (0: none).
    TWebElement(int parent, int outer);
    virtual ~TWebElement();
    TWebElement(const TWebElement&) = delete;
    TWebElement& operator=(const TWebElement&) = delete;

    // The element placed in its parent (and holding its children), and the one that takes the
    // focus and the accessible name.
    int Outer() const { return outer_; }
    virtual int Focusable() const { return outer_; }
    // The id of the focusable element, which a caption names (given on first use).
    const std::string& FocusableId();

private:
    int outer_;
    std::string focusableId_;
};

// The element of a peer of this backend.
TWebElement& ElementOf(const backend::ControlPeer& peer);

// The address the script sends a peer's events to; cleared when the peer goes, so that a late
// event finds nobody.
class TEventLink {
public:
    explicit TEventLink(TEventTarget& target);
    ~TEventLink();
    TEventLink(const TEventLink&) = delete;
    TEventLink& operator=(const TEventLink&) = delete;
    TLinkRef Handle() const { return {link_}; }

private:
    int link_;
};

template <class Interface>
class TWebPeer : public Interface, public TWebElement {
public:
    TWebPeer(const backend::WinControlPeer* parent, int outer)
        : TWebElement(parent != nullptr ? ElementOf(*parent).Outer() : 0, outer)
    {
    }

    void SetBounds(const TRect& bounds) override { SetCssBounds(Outer(), bounds); }
    void SetText(const std::string& text) override { Batch().Call("showText", TElementRef{Outer()}, text); }
    void SetFont(const TFont& font) override { SetCssFont(Outer(), font); }
    void SetVisible(bool visible) override { Batch().Set(Outer(), "hidden", !visible); }
    void SetEnabled(bool enabled) override { Batch().Set(Focusable(), "disabled", !enabled); }
    void SetAccessibleName(const std::string& name) override { SetOrRemoveAttribute(Focusable(), "aria-label", name); }
    void SetAccessibleDescription(const std::string& description) override
    {
        SetOrRemoveAttribute(Focusable(), "aria-description", description);
    }
    void* NativeHandle() const override { return const_cast<TWebElement*>(static_cast<const TWebElement*>(this)); }
};

// A peer that can take the focus: a tab stop by Tab and by click, any other by click only.
template <class Interface>
class TWebWinPeer : public TWebPeer<Interface> {
public:
    using TWebPeer<Interface>::TWebPeer;

    void SetTabStop(bool tabStop) override { Batch().Set(this->Focusable(), "tabIndex", tabStop ? 0 : -1); }
    void SetFocus() override { Batch().CallOn(this->Focusable(), "focus"); }
    bool Focused() const override
    {
        Batch().Flush();
        return kubaturnik_is_focused(this->Focusable()) != 0;
    }
};

} // namespace toolkit::web
