#pragma once
// TGroupBox: a captioned box that holds controls. It takes no focus itself; Tab descends into it.

#include "ui/toolkit/Control.h"

namespace toolkit {

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

    // Texts stay clear of the box's etched line, two pixels wide at its right edge.
    int TextRoomRight() const override { return Width() - FrameLineWidth; }
    static constexpr int FrameLineWidth = 2;

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;
};

} // namespace toolkit
