#pragma once
// TButton: a push button. A click (mouse, Space, or Enter while it has the focus) calls OnClick.

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Events.h"

namespace toolkit {

class TButton : public TWinControl, private backend::ButtonEvents {
public:
    explicit TButton(TComponent* AOwner);

    TNotifyEvent OnClick;

    // Runs OnClick as a click of the user would (failures escape to the caller).
    virtual void Click();

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;

private:
    void Clicked() noexcept override;
};

} // namespace toolkit
