#pragma once
// The form peer: a top-level window owned by the application window. Tab and Shift+Tab, Enter on a
// focused button and the arrow keys go through the dialog manager (IsDialogMessage), which walks
// the controls in their z-order: the tab sequence is laid down as that order, with each caption
// right before the control it names (Win32ZOrder.h). The focus returns to the control that had it
// whenever the form is activated again. Moved onto a monitor of another density, the form has the
// front lay it out for that one and stands where DensityChange.h says.

#include <vector>

#include "ui/toolkit/win32/Win32Peer.h"

namespace toolkit::win32 {

class FormWindow final : public Win32WinPeer<backend::FormPeer> {
public:
    FormWindow(Win32Backend& backend, backend::FormEvents& events);
    ~FormWindow() override;

    void SetBounds(const TRect&) override {}
    void SetPosition(const TPoint& topLeft) override;
    void SetClientSize(const TSize& size) override;
    void SetTabSequence(const std::vector<backend::WinControlPeer*>& sequence) override;
    void Show(TShowRequest request) override;
    void Hide() override;
    void SetVisible(bool visible) override;
    void SetShortCuts(const std::vector<TShortCut>& keys) override { shortCuts_ = keys; }
    void SetWindowMenuItems(const std::vector<std::string>& captions) override;
    void SetAcceptsDroppedFiles(bool accepts) override;

    // A key pressed anywhere in the form that is one of its shortcuts goes to the front, and
    // nowhere else: true when the message was one.
    bool PressShortCut(const MSG& message);

    // Shows the form in its normal state: the start-up request to show minimised has been
    // answered by restoring the taskbar entry.
    void ShowRestored();
    // Gives the focus to the control that had it last, or to the first of the tab sequence as Tab
    // would (its text highlighted).
    void RestoreFocus();
    // Lays the z-order down again, after a caption was tied to another control or the tab
    // sequence changed: at once while the form is shown, else once when it is shown (a form
    // being built ties its captions one by one).
    void ArrangeChildren();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyPlacement();
    TSize OuterSize() const;
    // The system moved the form onto a monitor of that density and suggests that frame there.
    void DensityChanged(int pixelsPerInch, const RECT& suggested);
    void ArrangeIfDue();
    // WM_DROPFILES: its HDROP.
    void FilesDropped(WPARAM drop);
    HWND FirstOfTabSequence() const;

    backend::FormEvents& events_;
    TPoint position_;
    TSize clientSize_;
    int pixelsPerInch_ = 96;
    bool followingDensity_ = false;
    bool arrangementDue_ = false;
    HWND lastFocus_ = nullptr;
    std::vector<HWND> tabSequence_;
    std::vector<TShortCut> shortCuts_;
};

} // namespace toolkit::win32
