#pragma once
// TControl: what every control has (parent, bounds, caption, font, visibility, accessibility);
// TWinControl: a control that can take the focus or hold other controls (tab order, tab stop).
// The front keeps every value itself and pushes it into its peer once the native widget exists,
// and on each later change.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/Component.h"
#include "ui/toolkit/Peers.h"
#include "ui/toolkit/Types.h"

namespace toolkit {

class TWinControl;
class TForm;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    // Places the control in a group box or window; its native widget is created at once when the
    // parent's exists already.
    void SetParent(TWinControl* parent);

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    TRect BoundsRect() const { return bounds_; }
    void SetBounds(int left, int top, int width, int height);

    // Caption and Text are one value (a button's caption, a field's text), UTF-8.
    virtual std::string Text() const { return text_; }
    virtual void SetText(std::string_view text);
    std::string Caption() const { return Text(); }
    void SetCaption(std::string_view caption) { SetText(caption); }

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(std::string_view name);
    const std::string& AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(std::string_view description);

    // The window the control stands in (itself for a form), or null while it has no parent.
    TForm* ParentForm();

    // The native widget, once created (null before); for the layer and backend tests.
    backend::ControlPeer* Peer() const { return peer_.get(); }
    bool HandleAllocated() const { return peer_ != nullptr; }

protected:
    // Asks the backend for this control's native widget inside `parent`.
    virtual std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) = 0;
    // Pushes the stored text into the existing peer (a label pushes what fits of it as well).
    virtual void PushText();
    // Pushes every value into a freshly created peer; overriders call the base first.
    virtual void InitializePeer();
    // Creates the native widget (and, for containers, the children's) when the parent has one.
    virtual void CreateHandle();
    // Destroys the native widget (for containers, the children's first, which it holds).
    virtual void DestroyHandle() { peer_.reset(); }
    void AdoptPeer(std::unique_ptr<backend::ControlPeer> peer) { peer_ = std::move(peer); }
    // The text that was last set, whatever the native widget shows now.
    const std::string& StoredText() const { return text_; }
    void StoreText(std::string_view text) { text_ = text; }
    // Visibility changed by a peer call of the subclass's own (a form shown as a request asks).
    void StoreVisible(bool visible) { visible_ = visible; }
    // Bounds changed by the layer itself (a label sizing itself), pushed like SetBounds.
    void ChangeBounds(const TRect& bounds);

private:
    friend class TWinControl; // creates its children's native widgets
    TWinControl* parent_ = nullptr;
    TRect bounds_;
    std::string text_;
    TFont font_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string accessibleName_;
    std::string accessibleDescription_;
    std::unique_ptr<backend::ControlPeer> peer_;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // Position among the parent's children in the tab sequence (lower first); -1 until set, which
    // sorts after the numbered ones in creation order.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(index); }

    // True when the control could take the focus now: it and all its parents are visible and
    // enabled, and its native widget exists.
    bool CanFocus() const;
    void SetFocus();
    bool Focused() const;

    backend::WinControlPeer* WinPeer() const { return static_cast<backend::WinControlPeer*>(Peer()); }

    // Where a child's text must end, in this control's client coordinates: a label's text that
    // would run past it is shown cut, with "…" (Label.h).
    virtual int TextRoomRight() const { return Width(); }

protected:
    void InitializePeer() override;
    void CreateHandle() override;
    void DestroyHandle() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> controls_; // children in creation order; not owned
    int tabOrder_ = -1;
    bool tabStop_ = false;
};

// The controls that Tab walks, in order: the children of `root` sorted by tab order, each
// container followed at once by its own sequence; only tab stops (enabled, visible) are kept.
std::vector<TWinControl*> TabSequence(const TWinControl& root);

} // namespace toolkit
