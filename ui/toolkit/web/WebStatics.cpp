// Controls that take no input: the group box (a named group with its caption on its frame line)
// and the label (static text; a change of its text is announced politely, as results are).

#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

class GroupBoxPeer final : public TWebWinPeer<backend::GroupBoxPeer> {
public:
    explicit GroupBoxPeer(backend::WinControlPeer& parent)
        : TWebWinPeer(&parent, Batch().NewElement("div", "kbt-group")), caption_(Batch().NewElement("span", "kbt-caption"))
    {
        const std::string id = "kbt-group-" + std::to_string(caption_);
        Batch().Set(caption_, "id", id);
        Batch().SetAttribute(Outer(), "role", "group");
        Batch().SetAttribute(Outer(), "aria-labelledby", id);
        Batch().CallOn(Outer(), "appendChild", TElementRef{Batch().NewElement("div", "kbt-frame-line")});
        Batch().CallOn(Outer(), "appendChild", TElementRef{caption_});
    }

    void SetText(const std::string& text) override { Batch().Set(caption_, "textContent", text); }
    void SetFont(const TFont& font) override { SetCssFont(caption_, font); }
    // In a narrow page the group boxes stand one under another in their order from left to right.
    void SetBounds(const TRect& bounds) override
    {
        TWebWinPeer::SetBounds(bounds);
        Batch().SetStyle(Outer(), "--kbt-order", std::to_string(bounds.Left));
    }
    void SetTabStop(bool) override {} // a group box never takes the focus
    void SetFocus() override {}
    // Named by its caption (aria-labelledby), whatever else the layer names it.
    void SetAccessibleName(const std::string&) override {}

private:
    int caption_;
};

// A label shows its caption, or its beginning with "…" when the whole does not fit. A cut label
// offers the whole caption as its tooltip, and a screen reader reads (and announces) the whole
// caption: the page keeps it in the label as visually hidden text (page/Controls.js).
class LabelPeer final : public TWebPeer<backend::LabelPeer> {
public:
    explicit LabelPeer(backend::WinControlPeer& parent) : TWebPeer(&parent, Batch().NewElement("label", "kbt-label"))
    {
        Batch().SetAttribute(Outer(), "aria-live", "polite");
    }

    // The whole caption is drawn with what the label shows of it, which always follows.
    void SetText(const std::string& text) override { whole_ = text; }
    void SetShownText(const std::string& shown) override { Batch().Call("showLabelText", TElementRef{Outer()}, whole_, shown); }
    // A label sizes itself to its text; the browser's own measure of the text wins over the
    // layer's, so a late font never cuts a caption.
    void SetBounds(const TRect& bounds) override
    {
        Batch().Call("placeLabel", TElementRef{Outer()}, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }
    void SetFocusControl(backend::WinControlPeer* control) override
    {
        if (control == nullptr) {
            Batch().Set(Outer(), "htmlFor", "");
            return;
        }
        TWebElement& named = ElementOf(*control);
        Batch().Set(Outer(), "htmlFor", named.FocusableId());
        // A screen reader's reading order is the page's: the caption comes right before what it
        // names (when both stand in one group box). Where each stands on the screen is its own.
        if (named.Parent() == Parent())
            Batch().CallOn(named.Outer(), "before", TElementRef{Outer()});
    }

private:
    std::string whole_;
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
