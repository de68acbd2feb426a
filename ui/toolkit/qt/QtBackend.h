#pragma once
// The Qt 6 Widgets backend: the QApplication, the application window's title and icon, the open
// boxes (closed at once when the end-of-run flag is set) and the platform services.

#include <QApplication>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "ui/toolkit/Backend.h"

class QDialog;

namespace toolkit::qt {

class CaretBlinkLimit;
class EndOfSession;

class QtBackend final : public backend::Backend, public QObject {
public:
    QtBackend();
    ~QtBackend() override;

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
    void ShowCopyableErrorBox(const backend::InformationBoxRequest& request) override;
    backend::TAnswer AskYesNoCancel(const std::string& caption, const std::string& text) override;
    std::optional<std::string> ChooseFileToSave(const backend::FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToOpen(const backend::FileDialogRequest& request) override;
    void ShowPopupMenu(backend::ControlPeer& at, const TPoint& where, const std::vector<std::string>& items,
                       std::function<void(int)> chosen) override;

    void SetClipboardText(const std::string& text) override;
    void SetClipboardTextAndHtml(const std::string& text, const std::string& html) override;
    bool Print(const TPrintRequest& request) override;
    void Beep() override;
    std::string ExecutablePath() override;
    char PathSeparator() const override { return '/'; }
    std::string LowerCase(std::string_view text) override;
    TScreenMetrics ScreenMetrics() override;
    TFont MessageBoxFont() override;
    TSize MeasureText(const TFont& font, std::string_view text) override;
    TShowRequest StartupShowRequest() override { return TShowRequest::Normal; }

    // The first form is the main window: the one the boxes are transient for.
    void NoteForm(QWidget& form);

    // The taskbar text every top-level window of the program carries (its icon name).
    const QString& ApplicationTitle() const { return title_; }
    bool Quitting() const { return quitting_; }

    // The parent that a new box is transient for: the active window of the program (the main
    // window, or the box that another box opens over), else the main window, else none.
    QWidget* BoxOwner() const;

    // Runs a box modally over the program: a mouse capture and an open drop-down end first, the
    // box is transient for its owner and skips the taskbar (the program keeps its one entry), it
    // closes at once when the end-of-run flag is set, and the focus goes back where it was.
    void RunModal(QDialog& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int argc_ = 1;
    QByteArray programName_;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<EndOfSession> endOfSession_;
    std::unique_ptr<CaretBlinkLimit> caretBlinkLimit_;
    std::function<void()> settingsChanged_;
    QString title_;
    QList<QPointer<QDialog>> openBoxes_;
    QPointer<QWidget> mainWindow_;
    bool quitting_ = false;
};

} // namespace toolkit::qt
