#pragma once
// What every peer of this backend does alike: it owns one element of the page (and a focusable one
// inside it for lists) and forwards the common properties to it.

#include <emscripten/val.h>

#include <string>

#include "ui/toolkit/Peers.h"
#include "ui/toolkit/web/WebConvert.h"
#include "ui/toolkit/web/WebEvents.h"

namespace toolkit::web {

using emscripten::val;

// The page's script object (WebPage.js) and the document.
const val& Page();
val Document();
val CreateElement(const char* tag, const char* className);

// The element side of every peer, whatever its interface.
class TWebElement {
public:
    explicit TWebElement(val outer) : outer_(std::move(outer)) {}
    virtual ~TWebElement();
    TWebElement(const TWebElement&) = delete;
    TWebElement& operator=(const TWebElement&) = delete;

    // The element placed in its parent (and holding its children), and the one that takes the
    // focus and the accessible name.
    // Lent, not copied: each copy of a handle is a call into the page's script to count it, and
    // another to let it go.
    const val& Outer() const { return outer_; }
    val& Outer() { return outer_; }
    virtual val Focusable() const { return outer_; }

private:
    val outer_;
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
    const val& Handle() const { return handle_; }

private:
    val handle_;
};

template <class Interface>
class TWebPeer : public Interface, public TWebElement {
public:
    TWebPeer(const backend::WinControlPeer* parent, val outer) : TWebElement(std::move(outer))
    {
        if (parent != nullptr)
            ElementOf(*parent).Outer().template call<void>("appendChild", Outer());
    }

    void SetBounds(const TRect& bounds) override { SetCssBounds(Outer(), bounds); }
    void SetText(const std::string& text) override { Outer().set("textContent", text); }
    void SetFont(const TFont& font) override { SetCssFont(Outer(), font); }
    void SetVisible(bool visible) override { Outer().set("hidden", !visible); }
    void SetEnabled(bool enabled) override { Focusable().set("disabled", !enabled); }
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

    void SetTabStop(bool tabStop) override { this->Focusable().set("tabIndex", tabStop ? 0 : -1); }
    void SetFocus() override { this->Focusable().template call<void>("focus"); }
    bool Focused() const override { return Document()["activeElement"].strictlyEquals(this->Focusable()); }
};

} // namespace toolkit::web
