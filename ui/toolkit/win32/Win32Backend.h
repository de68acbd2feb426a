#pragma once
// The plain Win32 backend: the application window, the event loop and its nested loops, the fonts
// of the layout, the two boxes and the platform services.

#include <functional>
#include <memory>
#include <vector>

#include "ui/toolkit/Backend.h"
#include "ui/toolkit/win32/Win32Api.h"
#include "ui/toolkit/win32/Win32Fonts.h"

namespace toolkit::win32 {

class ApplicationWindow;
class FormWindow;
class PendingPopupMenu;

class Win32Backend final : public backend::Backend {
public:
    Win32Backend();
    ~Win32Backend() override;

    std::unique_ptr<backend::FormPeer> CreateForm(backend::FormEvents& events) override;
    std::unique_ptr<backend::GroupBoxPeer> CreateGroupBox(backend::WinControlPeer& parent, const TRect& bounds) override;
    std::unique_ptr<backend::LabelPeer> CreateLabel(backend::WinControlPeer& parent, const TRect& bounds) override;
    std::unique_ptr<backend::ButtonPeer> CreateButton(backend::WinControlPeer& parent, const TRect& bounds,
                                                      backend::ButtonEvents& events) override;
    std::unique_ptr<backend::EditPeer> CreateEdit(backend::WinControlPeer& parent, const TRect& bounds,
                                                      backend::EditEvents& events) override;
    std::unique_ptr<backend::ComboBoxPeer> CreateComboBox(backend::WinControlPeer& parent, const TRect& bounds,
                                                          backend::ComboBoxEvents& events) override;
    std::unique_ptr<backend::GridPeer> CreateGrid(backend::WinControlPeer& parent, const TRect& bounds,
                                                  backend::GridEvents& events) override;

    void CreateApplicationWindow(const std::string& title, const TIconImage* icon) override;

    void RunEventLoop() override;
    void QuitEventLoop() override;
    void ProcessMessages() override;
    void SetEndOfSessionHandler(std::function<void()> handler) override;
    void SetSettingsChangeHandler(std::function<void()> handler) override;

    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    void ShowInformationBox(const backend::InformationBoxRequest& request) override;
    backend::TAnswer AskYesNoCancel(const std::string& caption, const std::string& text) override;
    std::optional<std::string> ChooseFileToSave(const backend::FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToOpen(const backend::FileDialogRequest& request) override;
    bool Print(const TPrintRequest& request) override;
    void ShowPopupMenu(backend::ControlPeer& at, const TPoint& where, const std::vector<std::string>& items,
                       std::function<void(int chosen)> chosen) override;

    void SetClipboardText(const std::string& text) override;
    void SetClipboardTextAndHtml(const std::string& text, const std::string& html) override;
    void Beep() override;
    std::string ExecutablePath() override;
    char PathSeparator() const override { return '\\'; }
    std::string LowerCase(std::string_view text) override;
    TScreenMetrics ScreenMetrics() override;
    TFont MessageBoxFont() override;
    TSize MeasureText(const TFont& font, std::string_view text) override;
    std::string FaceWithCharacters(const std::vector<std::string>& faces, std::string_view characters) override;
    TShowRequest StartupShowRequest() override;

    // ---- For the peers and the boxes
    Fonts& FontCache() { return fonts_; }
    // The owner of every top-level window of the program (null before it is created).
    HWND ApplicationHandle() const;
    // A form was shown or hidden: the taskbar entry is there while any form is visible. A form
    // shown with the minimised-without-activation request waits for the entry to be restored.
    void FormShown(FormWindow& form, TShowRequest request);
    void FormHidden(FormWindow& form);
    void FormCreated(FormWindow& form);
    void FormDestroyed(FormWindow& form);
    // The main form: the first one created; Close in the taskbar entry's menu is passed to it.
    FormWindow* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

    // The system's broadcasts, as the application window receives them.
    void SettingsChanged();
    void SessionEnding();

    // The menu that ShowPopupMenu left in the queue, opened when the application window gets to it;
    // its native menu while it waits (null for none), which the tests read.
    void OpenPendingPopupMenu();
    HMENU PendingPopupMenuHandle() const;

    // The end-of-run flag as the loops see it.
    bool Quitting() const { return quitting_; }
    // Takes the next message for a nested loop: false when the end of the run has come.
    bool NextMessage(MSG& message);
    // Hands a message on as the main loop does: keyboard navigation in our windows first.
    void Dispatch(MSG& message);

private:
    // Opens the clipboard, empties it and puts the text on it, as ANSI and as Unicode text, and
    // the HTML document (the "HTML Format") when there is one.
    void PutTextsOnClipboard(const std::string& text, const std::string* html);

    Fonts fonts_;
    std::unique_ptr<ApplicationWindow> applicationWindow_;
    std::unique_ptr<PendingPopupMenu> pendingMenu_;
    std::vector<FormWindow*> forms_;
    std::function<void()> endOfSession_;
    std::function<void()> settingsChanged_;
    bool quitting_ = false;
};

} // namespace toolkit::win32
