// Controls that take no input: the group box (a named group with its caption on its frame line,
// and its context menu) and the label (static text). A label that a caption names is a result: an
// <output>, whose changes a screen reader announces politely (its implicit status role), named by
// that caption.

#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

class GroupBoxPeer final : public TWebWinPeer<backend::GroupBoxPeer>, private TEventTarget {
public:
    explicit GroupBoxPeer(backend::WinControlPeer& parent)
        : TWebWinPeer(&parent, Batch().NewElement("div", "kbt-group")), caption_(Batch().NewElement("span", "kbt-caption")),
          link_(*this)
    {
        const std::string id = "kbt-group-" + std::to_string(caption_);
        Batch().Set(caption_, "id", id);
        Batch().SetAttribute(Outer(), "role", "group");
        Batch().SetAttribute(Outer(), "aria-labelledby", id);
        Batch().CallOn(Outer(), "appendChild", TElementRef{Batch().NewElement("div", "kbt-frame-line")});
        Batch().CallOn(Outer(), "appendChild", TElementRef{caption_});
    }

    void SetText(const std::string& text) override { Batch().Call("showText", TElementRef{caption_}, text); }
    void SetFont(const TFont& font) override { SetCssFont(caption_, font); }
    // A narrow page scales each group box to its own width.
    void SetBounds(const TRect& bounds) override
    {
        TWebWinPeer::SetBounds(bounds);
        Batch().SetStyle(Outer(), "--kbt-width", std::to_string(bounds.Width));
    }
    void SetTabStop(bool) override {} // a group box never takes the focus
    void SetFocus() override {}
    // Named by its caption (aria-labelledby), whatever else the layer names it.
    void SetAccessibleName(const std::string&) override {}
    // The page asks for the menu only once someone listens (page/Menus.js).
    void SetContextMenuEvents(backend::ContextMenuEvents* events) override
    {
        if (events != nullptr && menuEvents_ == nullptr)
            Batch().Call("listenToBoxMenu", TElementRef{Outer()}, link_.Handle());
        menuEvents_ = events;
    }

private:
    // A menu asked for from the keyboard has no point of its own (-1, -1): the page opens it at
    // the focused control.
    int HandleEvent(TEventKind kind, int argument) override
    {
        if (kind != TEventKind::BoxMenu || menuEvents_ == nullptr)
            return 0;
        menuEvents_->ContextMenuRequested(argument < 0 ? TPoint{-1, -1}
                                                       : TPoint{argument & 0xFFFF, (argument >> 16) & 0xFFFF});
        return 0;
    }

    int caption_;
    TEventLink link_;
    backend::ContextMenuEvents* menuEvents_ = nullptr;
};

// A label shows its caption, or its beginning with "…" when the whole does not fit. A cut label
// offers the whole caption as its tooltip, and a screen reader reads (and announces) the whole
// caption: the page keeps it in the label as visually hidden text (page/Controls.js).
class LabelPeer final : public TWebPeer<backend::LabelPeer> {
public:
    explicit LabelPeer(backend::WinControlPeer& parent) : TWebPeer(&parent, Batch().NewElement("label", "kbt-label")) {}

    void SetCaption(const std::string& whole, const std::string& shown) override
    {
        Batch().Call("showLabelText", TElementRef{Outer()}, whole, shown);
    }
    // A label sizes itself to its text; the browser's own measure of the text wins over the
    // layer's, so a late font never cuts a caption.
    void SetBounds(const TRect& bounds) override
    {
        Batch().Call("placeLabel", TElementRef{Outer()}, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }
    void SetFocusControl(backend::WinControlPeer* control) override
    {
        Batch().Set(Outer(), "htmlFor", control == nullptr ? std::string() : ElementOf(*control).FocusableId());
    }
    // Only a result is named (by its caption): a label's own name is its text.
    void SetAccessibleName(const std::string& name) override
    {
        if (name.empty())
            return;
        if (!result_)
            Batch().Retag(Outer(), "output");
        result_ = true;
        Batch().SetAttribute(Outer(), "aria-label", name);
    }

private:
    bool result_ = false;
};

} // namespace

std::unique_ptr<backend::GroupBoxPeer> CreateGroupBoxPeer(backend::WinControlPeer& parent)
{
    return std::make_unique<GroupBoxPeer>(parent);
}

std::unique_ptr<backend::LabelPeer> CreateLabelPeer(backend::WinControlPeer& parent)
{
    return std::make_unique<LabelPeer>(parent);
}

} // namespace toolkit::web
