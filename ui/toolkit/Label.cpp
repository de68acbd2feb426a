#include "ui/toolkit/Label.h"

#include "ui/toolkit/Application.h"
#include "ui/toolkit/rules/TextFit.h"

namespace toolkit {

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {}

void TLabel::SetText(std::string_view text)
{
    StoreText(text);
    AdjustBounds();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    focusControl_ = control;
    if (auto* peer = static_cast<backend::LabelPeer*>(Peer()))
        peer->SetFocusControl(control != nullptr ? control->WinPeer() : nullptr);
}

void TLabel::AdjustBounds()
{
    backend::Backend* backend = CurrentBackend();
    shown_ = StoredText();
    if (backend == nullptr)
        return; // no backend, no peer: nothing to measure or show
    if (Parent() != nullptr) {
        const int room = Parent()->TextRoomRight() - Left();
        shown_ = FittedText(StoredText(), room, [&](std::string_view text) {
            return backend->MeasureText(Font(), text).Width;
        });
    }
    const TSize size = backend->MeasureText(Font(), shown_);
    ChangeBounds({Left(), Top(), size.Width, size.Height});
    if (Peer() != nullptr)
        PushText();
}

void TLabel::PushText()
{
    static_cast<backend::LabelPeer*>(Peer())->SetCaption(StoredText(), shown_);
}

std::unique_ptr<backend::ControlPeer> TLabel::CreatePeer(backend::WinControlPeer& parent)
{
    AdjustBounds(); // created at the size of what it shows in its parent
    return CurrentBackend()->CreateLabel(parent, BoundsRect());
}

void TLabel::InitializePeer()
{
    TControl::InitializePeer(); // sized in CreatePeer, in the font it has now
    // The buddy may be created after the label; the form ties them once all exist.
    if (focusControl_ != nullptr && focusControl_->HandleAllocated())
        static_cast<backend::LabelPeer*>(Peer())->SetFocusControl(focusControl_->WinPeer());
}

} // namespace toolkit
