#pragma once
// TLabel: static text. It sizes itself to its caption in its font: the width of the text on one
// line and the font's text height, also for an empty caption.

#include "ui/toolkit/Control.h"

namespace toolkit {

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    void SetText(std::string_view text) override;

    // The control this label names, for accessibility (a labelled-by relation); may be null.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

    // Sizes the label to its caption again, e.g. after a font change.
    void AdjustBounds();

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;
    void InitializePeer() override;

private:
    TWinControl* focusControl_ = nullptr;
};

} // namespace toolkit
