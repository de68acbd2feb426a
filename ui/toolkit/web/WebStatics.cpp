// Controls that take no input: the group box (a named group with its caption on its frame line)
// and the label (static text; a change of its text is announced politely, as results are).

#include "ui/toolkit/web/WebControls.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

class GroupBoxPeer final : public TWebWinPeer<backend::GroupBoxPeer> {
public:
    explicit GroupBoxPeer(backend::WinControlPeer& parent)
        : TWebWinPeer(&parent, CreateElement("div", "kbt-group")), caption_(CreateElement("span", "kbt-caption"))
    {
        const std::string id = Page().call<std::string>("newId", std::string("kbt-group-"));
        caption_.set("id", id);
        Outer().call<void>("setAttribute", std::string("role"), std::string("group"));
        Outer().call<void>("setAttribute", std::string("aria-labelledby"), id);
        Outer().call<void>("appendChild", CreateElement("div", "kbt-frame-line"));
        Outer().call<void>("appendChild", caption_);
    }

    void SetText(const std::string& text) override { caption_.set("textContent", text); }
    void SetFont(const TFont& font) override { SetCssFont(caption_, font); }
    // In a narrow page the group boxes stand one under another in their order from left to right.
    void SetBounds(const TRect& bounds) override
    {
        TWebWinPeer::SetBounds(bounds);
        Outer()["style"].call<void>("setProperty", std::string("--kbt-order"), std::to_string(bounds.Left));
    }
    void SetTabStop(bool) override {} // a group box never takes the focus
    void SetFocus() override {}
    // Named by its caption (aria-labelledby), whatever else the layer names it.
    void SetAccessibleName(const std::string&) override {}

private:
    val caption_;
};

// A label shows its caption, or its beginning with "…" when the whole does not fit. A cut label
// offers the whole caption as its tooltip, and a screen reader reads (and announces) the whole
// caption: the page keeps it in the label as visually hidden text (WebPage.js).
class LabelPeer final : public TWebPeer<backend::LabelPeer> {
public:
    explicit LabelPeer(backend::WinControlPeer& parent) : TWebPeer(&parent, CreateElement("label", "kbt-label"))
    {
        Outer().call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
    }

    // The whole caption is drawn with what the label shows of it, which always follows.
    void SetText(const std::string& text) override { whole_ = text; }
    void SetShownText(const std::string& shown) override { Page().call<void>("showLabelText", Outer(), whole_, shown); }
    // A label sizes itself to its text; the browser's own measure of the text wins over the
    // layer's, so a late font never cuts a caption.
    void SetBounds(const TRect& bounds) override
    {
        Page().call<void>("placeLabel", Outer(), bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }
    void SetFocusControl(backend::WinControlPeer* control) override
    {
        if (control == nullptr) {
            Outer().set("htmlFor", std::string());
            return;
        }
        val target = ElementOf(*control).Focusable();
        if (target["id"].as<std::string>().empty())
            target.set("id", Page().call<std::string>("newId", std::string("kbt-control-")));
        Outer().set("htmlFor", target["id"]);
        // A screen reader's reading order is the page's: the caption comes right before what it
        // names (when both stand in one group box). Where each stands on the screen is its own.
        val named = ElementOf(*control).Outer();
        if (named["parentNode"].strictlyEquals(Outer()["parentNode"]))
            named.call<void>("before", Outer());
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
