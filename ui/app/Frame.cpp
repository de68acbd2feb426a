#include "ui/app/Frame.h"

#include <iterator>
#include <memory>

#include "calc/NumericText.h"
#include "ui/app/FrameRules.h"
#include "ui/toolkit/Dispatch.h"
#include "ui/toolkit/rules/InformationBoxLayout.h"
#include "ui/toolkit/rules/XpmImage.h"

namespace ui {

namespace {

#include "ui/app/resources/MAINICON.xpm"

std::unique_ptr<toolkit::TApplication> TheApplication;

// The error box's one button, as the platform's standard box captions it.
constexpr std::string_view ErrorBoxButtonCaption = "OK";

toolkit::backend::Backend& Backend()
{
    return *toolkit::CurrentBackend();
}

// The decimal mark from the user's regional settings: as the backend has it from its platform, or
// as the core reads them.
void ReadDecimalMark()
{
    if (const char mark = Backend().DecimalMark())
        calc::SetDecimalMark(mark);
    else
        calc::RefreshDecimalMark();
}

// A box's Ctrl+C: a beep and the box's text on the clipboard by the clipboard text rule; a
// clipboard that cannot be opened is reported in an error box over it.
toolkit::backend::InformationBoxRequest BoxRequest(std::string caption, std::string text, std::string_view button)
{
    toolkit::backend::InformationBoxRequest request;
    request.Caption = std::move(caption);
    request.Text = std::move(text);
    request.CopyRequested = [caption = request.Caption, shown = request.Text, button = std::string(button)] {
        toolkit::Guarded(nullptr, [&] {
            Backend().Beep();
            Backend().SetClipboardText(MessageBoxClipboardText(caption, shown, {button}));
        });
    };
    return request;
}

} // namespace

TFrame::TFrame(std::unique_ptr<toolkit::backend::Backend> given)
{
    // The runtime needs no processor setting: the arithmetic of the core is its own; the start-up
    // show request is recorded by the application object below.
    // The application object: title, icon, the hidden application window.
    TheApplication = std::make_unique<toolkit::TApplication>(given ? std::move(given) : toolkit::backend::CreateBackend());
    toolkit::backend::Backend& backend = Backend();
    ReadDecimalMark(); // before any form reads or writes a number
    Application->SetTitle(TitleFromExecutablePath(backend.ExecutablePath(), backend.PathSeparator(),
                                                  [&](std::string_view text) { return backend.LowerCase(text); }));
    Application->SetIcon(MAINICON().Pixels.empty() ? nullptr : &MAINICON());
    Application->OnException = [](const std::string& message) { ReportFailure(message); };
    Application->OnSettingsChange = ReadDecimalMark;
    Application->CreateApplicationWindow();
}

TFrame::~TFrame()
{
    // Shutdown: every form goes, then the application window and the backend with the object.
    TheApplication.reset();
}

const std::string& ApplicationTitle()
{
    return Application->Title();
}

const toolkit::TApplicationWindow& ApplicationWindow()
{
    return Application->Window();
}

const toolkit::TIconImage& MAINICON()
{
    // A picture that does not decode leaves the system's default icon (an empty image).
    static const toolkit::TIconImage icon =
        toolkit::DecodeXpm(MAINICON_xpm, static_cast<int>(std::size(MAINICON_xpm))).value_or(toolkit::TIconImage{});
    return icon;
}

void ShowErrorBox(std::string_view message)
{
    Backend().ShowCopyableErrorBox(BoxRequest(ApplicationTitle(), ErrorBoxText(message), ErrorBoxButtonCaption));
}

void ReportFailure(std::string_view message)
{
    ShowErrorBox(message);
}

void ShowInformationBox(std::string_view text)
{
    Backend().ShowInformationBox(BoxRequest(ApplicationTitle(), std::string(text), toolkit::InformationBoxButtonCaption));
}

toolkit::backend::TAnswer AskYesNoCancel(std::string_view question)
{
    // At the end of the run nothing is asked: the answer that changes nothing.
    if (Application->Terminated())
        return toolkit::backend::TAnswer::Cancel;
    return Backend().AskYesNoCancel(ApplicationTitle(), std::string(question));
}

} // namespace ui
