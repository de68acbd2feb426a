#include "ui/toolkit/Application.h"

#include <cstdio>
#include <exception>

#include "ui/toolkit/Dispatch.h"
#include "ui/toolkit/Form.h"

namespace toolkit {

TApplication* Application = nullptr;

backend::Backend* CurrentBackend()
{
    return Application != nullptr ? Application->backend_.get() : nullptr;
}

TApplication::TApplication(std::unique_ptr<backend::Backend> backend)
    : TComponent(nullptr), backend_(std::move(backend))
{
    Application = this;
    showRequest_ = backend_->StartupShowRequest();
    screen_ = backend_->ScreenMetrics();
    backend_->SetEndOfSessionHandler([this] { SessionEnded(); });
    backend_->SetSettingsChangeHandler([this] { SettingsChanged(); });
}

TApplication::~TApplication()
{
    // The forms go while the backend still runs (TComponent's destructor would be too late).
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    mainForm_ = nullptr;
    // The global is cleared last, so CurrentBackend() still answers while the forms above are
    // being deleted.
    backend_.reset();
    Application = nullptr;
}

void TApplication::CreateApplicationWindow()
{
    // Only the first call reaches the backend; a title or icon set later changes window_ alone.
    if (window_.created_)
        return;
    backend_->CreateApplicationWindow(window_.title_, window_.icon_);
    window_.created_ = true;
}

void TApplication::Initialize() {}

void TApplication::FormCreated(TForm* form)
{
    if (mainForm_ == nullptr)
        mainForm_ = form;
    form->HandleNeeded();
}

void TApplication::Run()
{
    if (terminated_)
        return;
    if (mainForm_ != nullptr)
        mainForm_->ShowAs(showRequest_);
    if (OnStarted)
        OnStarted();
    backend_->RunEventLoop();
    // Shutdown: the windows vanish at once; they are destroyed with the application object.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TForm*>(Components(i)))
            form->Hide();
}

void TApplication::SessionEnded()
{
    // What is kept must not stop the end: a failure is reported on the error stream only.
    if (OnEndOfSession && !terminated_) {
        try {
            OnEndOfSession();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
        } catch (...) {
        }
    }
    Terminate();
}

void TApplication::Terminate()
{
    terminated_ = true;
    backend_->QuitEventLoop();
}

void TApplication::ProcessMessages()
{
    backend_->ProcessMessages();
}

void TApplication::SettingsChanged()
{
    screen_ = backend_->ScreenMetrics();
    if (OnSettingsChange)
        OnSettingsChange();
}

void TApplication::HandleException(TObject*) noexcept
{
    try {
        std::string message;
        try {
            // A bare throw needs an exception in flight; without one it ends the program, so call
            // this only from a catch block.
            throw;
        } catch (const std::exception& failure) {
            message = failure.what();
        } catch (...) {
            message = "Unknown failure";
        }
        if (OnException)
            OnException(message);
        else
            std::fprintf(stderr, "%s\n", message.c_str());
    } catch (...) {
        // The report itself failed (no memory for a box): nothing is left to tell it with.
    }
}

void ReportEscapedFailure(TObject* sender) noexcept
{
    // With no application object there is nobody to report to, and the failure is dropped.
    if (Application != nullptr)
        Application->HandleException(sender);
}

} // namespace toolkit
