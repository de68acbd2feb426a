#pragma once
// TForm: a top-level window. Its position is that of its outer frame, its size that of its client
// area; it has the dialog border (fixed size, no minimise or maximise button). Closing the main
// form ends the program.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Events.h"

namespace toolkit {

class TForm : public TWinControl, private backend::FormEvents {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    int ClientWidth() const { return clientSize_.Width; }
    int TextRoomRight() const override { return ClientWidth(); }
    int ClientHeight() const { return clientSize_.Height; }
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    // The top-left corner of the outer frame on the screen.
    void SetPosition(int left, int top);

    // Creates the native window and every control's, hidden, if not done yet.
    void HandleNeeded();
    void Show() { ShowAs(TShowRequest::Normal); }
    // Shown as the request asks, the focus in the first control of the tab sequence.
    void ShowAs(TShowRequest request);
    void Hide();
    void SetVisible(bool visible) override;
    // The main form's close ends the program (the end-of-run flag is set) unless OnCloseQuery says
    // no; any other form hides.
    void Close();
    // Asked before the main form's close ends the program: false keeps it running.
    std::function<bool()> OnCloseQuery;

    // Tells the native window the tab sequence again (after tab orders or tab stops changed).
    void UpdateTabSequence();
    // Runs `action` when the key is pressed while the form is active, wherever its focus is.
    void AddShortCut(const TShortCut& key, TNotifyEvent action);
    // A command at the foot of the window menu where the platform lets a window add to it (Windows).
    void AddWindowMenuItem(std::string caption, TNotifyEvent action);

    // Files dragged from the file manager may be dropped on the form: `dropped` gets their paths.
    void AcceptDroppedFiles(std::function<void(const std::vector<std::string>& paths)> dropped);

    // The form was moved onto a monitor of another density: it lays itself out for that one.
    std::function<void(int pixelsPerInch)> OnDensityChange;

protected:
    std::unique_ptr<backend::ControlPeer> CreatePeer(backend::WinControlPeer& parent) override;
    void InitializePeer() override;
    void CreateHandle() override;
    backend::FormPeer* FormPeer() const { return static_cast<backend::FormPeer*>(Peer()); }

private:
    void CloseRequested() noexcept override;
    void DensityChanged(int pixelsPerInch) noexcept override;
    void ShortCutPressed(const TShortCut& key) noexcept override;
    bool PressShortCut(const TShortCut& key);
    void WindowMenuItemChosen(int index) noexcept override;
    void FilesDropped(const std::vector<std::string>& paths) noexcept override;
    std::vector<std::string> WindowMenuCaptions() const;
    std::vector<TShortCut> ShortCutKeys() const;

    TSize clientSize_;
    std::vector<std::pair<TShortCut, TNotifyEvent>> shortCuts_;
    std::vector<std::pair<std::string, TNotifyEvent>> windowMenu_;
    std::function<void(const std::vector<std::string>&)> filesDropped_;
};

} // namespace toolkit
