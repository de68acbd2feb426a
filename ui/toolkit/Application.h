#pragma once
// TApplication: the application object. It holds the backend, the title and icon, the application
// window with the taskbar entry, the main form and the end-of-run flag, runs the event loop, and
// gives every failure that escapes a handler to OnException.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/toolkit/Backend.h"
#include "ui/toolkit/Component.h"
#include "ui/toolkit/Types.h"

namespace toolkit {

class TForm;

// The hidden window that owns every window of the program and carries its single taskbar entry,
// with the application's title as its caption and MAINICON as its icon.
class TApplicationWindow {
public:
    const std::string& Title() const { return title_; }
    const TIconImage* Icon() const { return icon_; }

private:
    friend class TApplication;
    std::string title_;
    const TIconImage* icon_ = nullptr;
    bool created_ = false;
};

class TApplication : public TComponent {
public:
    // Records the start-up show request. Sets the global Application.
    explicit TApplication(std::unique_ptr<backend::Backend> backend);
    ~TApplication() override;

    const std::string& Title() const { return window_.title_; }
    void SetTitle(std::string_view title) { window_.title_ = title; }
    // The picture stays the caller's; null for the system's default icon.
    void SetIcon(const TIconImage* icon) { window_.icon_ = icon; }
    // Creates the hidden application window from the title and icon set so far.
    void CreateApplicationWindow();
    const TApplicationWindow& Window() const { return window_; }

    // The initialisation hook; the program installs none.
    void Initialize();
    // Creates a form owned by the application; the first one created becomes the main form. Its
    // native window exists, hidden, when this returns.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form(this);
        FormCreated(reference);
    }
    TForm* MainForm() const { return mainForm_; }

    TShowRequest ShowRequest() const { return showRequest_; }
    // Shows the main form as the start-up show request asks, then runs the event loop until the
    // end-of-run flag is set, then hides the windows. Returns at once when the flag is set already.
    void Run();
    // Runs once in Run, after the main form is shown and before the event loop (the program puts
    // a window it was asked for in front of the main form).
    std::function<void()> OnStarted;
    // Runs when the user's session ends, before the end-of-run flag is set: nothing may be asked
    // then, only kept (the order window keeps an unsaved order for the next start).
    std::function<void()> OnEndOfSession;
    // Sets the end-of-run flag: the event loop ends, and so does any box open in a nested loop.
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();

    // Reports the exception being handled (inside a catch block) through OnException. Never throws.
    void HandleException(TObject* sender) noexcept;
    // Gets the message of each failure that escapes a handler; the frame's failure report.
    std::function<void(const std::string& message)> OnException;
    // Runs when the system announces a change of its settings (the frame reads the decimal mark
    // again); the screen metrics are read again before it runs.
    std::function<void()> OnSettingsChange;
    void SettingsChanged();

    const TScreenMetrics& Screen() const { return screen_; }

private:
    friend backend::Backend* CurrentBackend();
    void FormCreated(TForm* form);
    void SessionEnded();

    std::unique_ptr<backend::Backend> backend_;
    TApplicationWindow window_;
    TForm* mainForm_ = nullptr;
    TShowRequest showRequest_ = TShowRequest::Normal;
    TScreenMetrics screen_;
    bool terminated_ = false;
};

// The one application object; null before it is created and after it is gone.
extern TApplication* Application;

// The running backend, or null while there is no application object: the one way to reach it.
backend::Backend* CurrentBackend();

} // namespace toolkit
