#pragma once
// TGroupBox: a captioned box that holds controls. It takes no focus itself; Tab descends into it.

#include "ui/toolkit/Control.h"

namespace toolkit {

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;
};

} // namespace toolkit
