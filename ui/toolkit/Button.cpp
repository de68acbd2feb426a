/*
 * Passes the backend's click report on to OnClick. Clicked() is noexcept, so it runs Click()
 * inside Guarded; an exception leaving it would end the program.
 */
#include "ui/toolkit/Button.h"

#include "ui/toolkit/Application.h"
#include "ui/toolkit/Dispatch.h"

namespace toolkit {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner)
{
    SetTabStop(true);
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

void TButton::Clicked() noexcept
{
    Guarded(this, [this] { Click(); });
}

std::unique_ptr<backend::ControlPeer> TButton::CreatePeer(backend::WinControlPeer& parent)
{
    return CurrentBackend()->CreateButton(parent, BoundsRect(), *this);
}

} // namespace toolkit
