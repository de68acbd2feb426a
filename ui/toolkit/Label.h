#pragma once
// TLabel: static text. It sizes itself to its caption in its font: the width of the text on one
// line and the font's text height, also for an empty caption. A caption that would run past its
// parent's room (TextRoomRight) is shown cut with "…" (TextFit.h), and the whole caption is the
// label's tooltip and its accessible value; Caption() is always the whole.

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

    // What the label shows: its caption, or the caption's beginning with "…" when it is cut.
    const std::string& ShownText() const { return shown_; }

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;
    void InitializePeer() override;
    void PushText() override;

private:

    TWinControl* focusControl_ = nullptr;
    std::string shown_;
};

} // namespace toolkit
