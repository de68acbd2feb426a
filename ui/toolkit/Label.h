#pragma once
// TLabel: static text. With AutoSize (the default) it sizes itself to its caption in its font: the
// width of the text on one line and the font's text height, also for an empty caption.

#include "ui/toolkit/Control.h"

namespace toolkit {

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    void SetText(std::string_view text) override;

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // The control this label names, for accessibility (a labelled-by relation); may be null.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

    // Applies AutoSize again, e.g. after a font change.
    void AdjustBounds();

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;
    void InitializePeer() override;

private:
    bool autoSize_ = true;
    TWinControl* focusControl_ = nullptr;
};

} // namespace toolkit
