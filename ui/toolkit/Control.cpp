#include "ui/toolkit/Control.h"

#include <limits>
#include <utility>
#include <vector>

#include "ui/toolkit/Form.h"

namespace toolkit {

// ---- TControl ----------------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

// Takes the control out of its parent's list, which would otherwise keep a dangling pointer.
TControl::~TControl()
{
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent)
{
    // Without this, setting the same parent again would rebuild the widget and move the control to
    // the end of the creation order.
    if (parent == parent_)
        return;
    if (parent_ != nullptr)
        parent_->RemoveControl(this);
    // The old peer must go first, since CreateHandle does nothing while one exists.
    DestroyHandle();
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->InsertControl(this);
        if (parent_->HandleAllocated())
            CreateHandle();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    ChangeBounds({left, top, width, height});
}

void TControl::ChangeBounds(const TRect& bounds)
{
    bounds_ = bounds;
    if (peer_)
        peer_->SetBounds(bounds_);
}

void TControl::SetText(std::string_view text)
{
    text_ = text;
    if (peer_)
        PushText();
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    if (peer_)
        peer_->SetFont(font_);
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    if (peer_)
        peer_->SetVisible(visible_);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (peer_)
        peer_->SetEnabled(enabled_);
}

void TControl::SetAccessibleName(std::string_view name)
{
    accessibleName_ = name;
    if (peer_)
        peer_->SetAccessibleName(accessibleName_);
}

void TControl::SetAccessibleDescription(std::string_view description)
{
    accessibleDescription_ = description;
    if (peer_)
        peer_->SetAccessibleDescription(accessibleDescription_);
}

// Climbs to the topmost control; the cast gives null when that is not a form.
TForm* TControl::ParentForm()
{
    TControl* control = this;
    while (control->parent_ != nullptr)
        control = control->parent_;
    return dynamic_cast<TForm*>(control);
}

void TControl::PushText()
{
    peer_->SetText(text_);
}

void TControl::InitializePeer()
{
    peer_->SetFont(font_);
    PushText();
    peer_->SetBounds(bounds_);
    peer_->SetEnabled(enabled_);
    peer_->SetAccessibleName(accessibleName_);
    peer_->SetAccessibleDescription(accessibleDescription_);
    peer_->SetVisible(visible_);
}

void TControl::CreateHandle()
{
    // A control whose parent has no widget yet waits here until TWinControl::CreateHandle reaches
    // it from above.
    if (peer_ || parent_ == nullptr || !parent_->HandleAllocated())
        return;
    peer_ = CreatePeer(*parent_->WinPeer());
    InitializePeer();
}

// ---- TWinControl -------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

// Each SetParent(nullptr) shrinks controls_ through RemoveControl, which is what ends the loop.
TWinControl::~TWinControl()
{
    // Children owned elsewhere outlive their parent here: they simply lose it.
    while (!controls_.empty())
        controls_.back()->SetParent(nullptr);
}

void TWinControl::InsertControl(TControl* control)
{
    controls_.push_back(control);
}

void TWinControl::RemoveControl(TControl* control)
{
    std::erase(controls_, control);
}

void TWinControl::SetTabOrder(int order)
{
    tabOrder_ = order;
    // A form is not part of its own sequence, so only a control inside one has it rebuilt.
    if (TForm* form = ParentForm(); form != nullptr && form != this)
        form->UpdateTabSequence();
}

void TWinControl::SetTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    if (WinPeer() != nullptr)
        WinPeer()->SetTabStop(tabStop_);
    if (TForm* form = ParentForm(); form != nullptr && form != this)
        form->UpdateTabSequence();
}

bool TWinControl::CanFocus() const
{
    if (!HandleAllocated())
        return false;
    // The walk includes the form, so a control in a hidden form cannot take the focus.
    for (const TControl* control = this; control != nullptr; control = control->Parent())
        if (!control->Visible() || !control->Enabled())
            return false;
    return true;
}

void TWinControl::SetFocus()
{
    if (WinPeer() != nullptr)
        WinPeer()->SetFocus();
}

bool TWinControl::Focused() const
{
    return WinPeer() != nullptr && WinPeer()->Focused();
}

void TWinControl::InitializePeer()
{
    TControl::InitializePeer();
    WinPeer()->SetTabStop(tabStop_);
}

void TWinControl::CreateHandle()
{
    // For a form the base returns at once, but its peer is already adopted, so the children are
    // still created.
    TControl::CreateHandle();
    if (!HandleAllocated())
        return;
    for (TControl* child : controls_)
        child->CreateHandle();
}

void TWinControl::DestroyHandle()
{
    for (TControl* child : controls_)
        child->DestroyHandle();
    TControl::DestroyHandle();
}

// ---- The tab sequence --------------------------------------------------------------------------

namespace {

std::vector<TWinControl*> ChildrenInTabOrder(const TWinControl& parent)
{
    std::vector<TWinControl*> children;
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(parent.Controls(i)))
            children.push_back(child);
    // Numbered ones first by number, unnumbered after them; creation order breaks ties. Sorted by
    // insertion, which keeps ties in order: a parent has a few dozen children, and the page's
    // module would carry std::stable_sort's merge code (4 KB) for them.
    auto key = [](const TWinControl* c) { return c->TabOrder() < 0 ? std::numeric_limits<int>::max() : c->TabOrder(); };
    for (std::size_t i = 1; i < children.size(); ++i)
        for (std::size_t j = i; j > 0 && key(children[j]) < key(children[j - 1]); --j)
            std::swap(children[j], children[j - 1]);
    return children;
}

void AppendSequence(const TWinControl& parent, std::vector<TWinControl*>& sequence)
{
    for (TWinControl* child : ChildrenInTabOrder(parent)) {
        // Skips the whole subtree, as nothing inside a hidden or disabled container can take the
        // focus.
        if (!child->Visible() || !child->Enabled())
            continue;
        // A container that is no tab stop is left out, but its children are still walked.
        if (child->TabStop())
            sequence.push_back(child);
        AppendSequence(*child, sequence);
    }
}

} // namespace

std::vector<TWinControl*> TabSequence(const TWinControl& root)
{
    std::vector<TWinControl*> sequence;
    AppendSequence(root, sequence);
    return sequence;
}

} // namespace toolkit
