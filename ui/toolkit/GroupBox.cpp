/*
 * Has the current backend build the box's widget inside its parent's, at the bounds stored so far.
 */
#include "ui/toolkit/GroupBox.h"

#include "ui/toolkit/Application.h"

namespace toolkit {

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {}

std::unique_ptr<backend::ControlPeer> TGroupBox::CreatePeer(backend::WinControlPeer& parent)
{
    return CurrentBackend()->CreateGroupBox(parent, BoundsRect());
}

} // namespace toolkit
