/*
 * Registers the box as listener for context menu requests once its native widget exists; each
 * request then opens whatever PopupMenu points to at that moment, so the menu can be set or
 * changed later.
 */
#include "ui/toolkit/GroupBox.h"

#include "ui/toolkit/Application.h"
#include "ui/toolkit/Dispatch.h"

namespace toolkit {

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {}

std::unique_ptr<backend::ControlPeer> TGroupBox::CreatePeer(backend::WinControlPeer& parent)
{
    return CurrentBackend()->CreateGroupBox(parent, BoundsRect());
}

void TGroupBox::InitializePeer()
{
    TWinControl::InitializePeer();
    static_cast<backend::GroupBoxPeer*>(Peer())->SetContextMenuEvents(this);
}

void TGroupBox::ContextMenuRequested(const TPoint& where) noexcept
{
    Guarded(this, [&] {
        if (PopupMenu != nullptr)
            PopupMenu->Popup(*this, where);
    });
}

} // namespace toolkit
