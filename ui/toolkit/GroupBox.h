#pragma once
// TGroupBox: a captioned box that holds controls. It takes no focus itself; Tab descends into it.
// Its PopupMenu, when set, opens for a right click on the box's background, caption or labels, and
// for Shift+F10 or the Menu key on a button in it.

#include "ui/toolkit/Control.h"
#include "ui/toolkit/PopupMenu.h"

namespace toolkit {

class TGroupBox : public TWinControl, private backend::ContextMenuEvents {
public:
    explicit TGroupBox(TComponent* AOwner);

    // Texts stay clear of the box's etched line, two pixels wide at its right edge.
    int TextRoomRight() const override { return Width() - FrameLineWidth; }
    static constexpr int FrameLineWidth = 2;

    // Not owned; must outlive the box's use of it. Null: no menu.
    TPopupMenu* PopupMenu = nullptr;

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;
    void InitializePeer() override;

private:
    void ContextMenuRequested(const TPoint& where) noexcept override;
};

} // namespace toolkit
