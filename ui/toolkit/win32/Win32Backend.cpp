/*
 * Runs the program's message loop, keeps the list of live forms and carries out the platform
 * services the toolkit asks for. Each message taken by the main loop or by ProcessMessages goes
 * through Dispatch, which offers it to the form's shortcuts, then to the dialog manager, and only
 * then to the window procedure. The end of the run is a flag shared by the loops, so nested ones
 * stop as well. Forms report their creation, showing, hiding and destruction here, and that
 * decides whether the taskbar entry is visible.
 */
#include "ui/toolkit/win32/Win32Backend.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "ui/toolkit/rules/ClipboardHtml.h"
#include "ui/toolkit/win32/Win32ApplicationWindow.h"
#include "ui/toolkit/win32/Win32Controls.h"
#include "ui/toolkit/win32/Win32Density.h"
#include "ui/toolkit/win32/Win32FaceChoice.h"
#include "ui/toolkit/win32/Win32Forms.h"
#include "ui/toolkit/win32/Win32Modal.h"
#include "ui/toolkit/win32/Win32PopupMenu.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace toolkit::backend {

std::unique_ptr<Backend> CreateBackend()
{
    return std::make_unique<win32::Win32Backend>();
}

} // namespace toolkit::backend

namespace toolkit::win32 {

namespace {

// The windows whose keyboard navigation the dialog manager does: our forms and boxes, all
// control parents.
bool NavigatesByDialogManager(HWND window)
{
    // The dialog manager is used only for a window that NativeWindow recognises and that also
    // carries the control-parent style.
    return window != nullptr && NativeWindow::FromHandle(window) != nullptr &&
           (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0;
}

} // namespace

Win32Backend::Win32Backend() = default;

// Defined here and not in the header, where ApplicationWindow and PendingPopupMenu are only
// declared: the owning pointers need the complete types to delete them.
Win32Backend::~Win32Backend() = default;

std::unique_ptr<backend::FormPeer> Win32Backend::CreateForm(backend::FormEvents& events)
{
    return CreateFormPeer(*this, events);
}

std::unique_ptr<backend::GroupBoxPeer> Win32Backend::CreateGroupBox(backend::WinControlPeer& parent, const TRect& bounds)
{
    return CreateGroupBoxPeer(*this, parent, bounds);
}

std::unique_ptr<backend::LabelPeer> Win32Backend::CreateLabel(backend::WinControlPeer& parent, const TRect& bounds)
{
    return CreateLabelPeer(*this, parent, bounds);
}

std::unique_ptr<backend::ButtonPeer> Win32Backend::CreateButton(backend::WinControlPeer& parent, const TRect& bounds,
                                                                backend::ButtonEvents& events)
{
    return CreateButtonPeer(*this, parent, bounds, events);
}

std::unique_ptr<backend::EditPeer> Win32Backend::CreateEdit(backend::WinControlPeer& parent, const TRect& bounds,
                                                       backend::EditEvents& events)
{
    return CreateEditPeer(*this, parent, bounds, events);
}

std::unique_ptr<backend::ComboBoxPeer> Win32Backend::CreateComboBox(backend::WinControlPeer& parent, const TRect& bounds,
                                                                    backend::ComboBoxEvents& events)
{
    return CreateComboBoxPeer(*this, parent, bounds, events);
}

// ---- The application window and the forms -----------------------------------------------------

void Win32Backend::CreateApplicationWindow(const std::string& title, const TIconImage* icon)
{
    applicationWindow_ = std::make_unique<ApplicationWindow>(*this, title, icon);
}

HWND Win32Backend::ApplicationHandle() const
{
    return applicationWindow_ ? applicationWindow_->Handle() : nullptr;
}

void Win32Backend::FormCreated(FormWindow& form)
{
    // The order of creation matters, as MainForm takes the first entry.
    forms_.push_back(&form);
}

void Win32Backend::FormDestroyed(FormWindow& form)
{
    // When the first form goes, the next oldest becomes the main form. The application window is
    // told too, in case this form was waiting for a restore.
    std::erase(forms_, &form);
    if (applicationWindow_)
        applicationWindow_->FormGone(&form);
}

void Win32Backend::FormShown(FormWindow& form, TShowRequest request)
{
    // Before the application window is created there is no entry to show, and the form's request
    // is not kept for later.
    if (!applicationWindow_)
        return;
    const bool minimized = request == TShowRequest::MinimizedNoActivate;
    applicationWindow_->ShowEntry(minimized);
    if (minimized)
        applicationWindow_->ShowOnRestore(&form);
}

void Win32Backend::FormHidden(FormWindow&)
{
    if (!applicationWindow_)
        return;
    // The list still holds the form being hidden, so its window must already be invisible when
    // this is called; otherwise it counts as visible and the entry stays.
    const bool anyVisible = std::any_of(forms_.begin(), forms_.end(),
                                        [](const FormWindow* form) { return IsWindowVisible(form->Handle()) != FALSE; });
    if (!anyVisible)
        applicationWindow_->HideEntry();
}

// ---- The event loop ----------------------------------------------------------------------------

bool Win32Backend::NextMessage(MSG& message)
{
    // Tested before waiting: WM_QUIT may already have been taken by an inner loop, and an outer
    // one would then sleep in GetMessage without seeing it.
    if (quitting_)
        return false;
    const BOOL result = GetMessageW(&message, nullptr, 0, 0);
    // GetMessage returns 0 for WM_QUIT and -1 for an error; both end the run, and later calls
    // return false at once.
    if (result == 0 || result == -1) {
        quitting_ = true; // the quit request
        return false;
    }
    return true;
}

void Win32Backend::Dispatch(MSG& message)
{
    // Messages usually go to a child control, while shortcuts and dialog navigation belong to its
    // top-level window. A thread message has no window, and a null root is refused by
    // NavigatesByDialogManager.
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    for (FormWindow* form : forms_)
        if (form->Handle() == root && form->PressShortCut(message))
            return;
    // IsDialogMessage translates and dispatches what it handles, so such a message must not be
    // dispatched again below.
    if (NavigatesByDialogManager(root) && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32Backend::RunEventLoop()
{
    // GetMessage sleeps while nothing is waiting: an idle program takes no processor time.
    MSG message;
    while (NextMessage(message))
        Dispatch(message);
}

void Win32Backend::QuitEventLoop()
{
    // The flag stops loops that test it between messages; the posted message reaches those that
    // are waiting.
    quitting_ = true;
    PostQuitMessage(0); // wakes the loop, and a system message box's loop ends on it too
}

void Win32Backend::ProcessMessages()
{
    MSG message;
    // Handles what is already queued and never waits. PM_REMOVE takes WM_QUIT out of the queue, so
    // the flag has to carry the request to the enclosing loop.
    while (!quitting_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quitting_ = true;
            break;
        }
        Dispatch(message);
    }
}

void Win32Backend::SetEndOfSessionHandler(std::function<void()> handler)
{
    endOfSession_ = std::move(handler);
}

void Win32Backend::SetSettingsChangeHandler(std::function<void()> handler)
{
    settingsChanged_ = std::move(handler);
}

void Win32Backend::SettingsChanged()
{
    // An empty std::function throws when called, so a missing handler is skipped.
    if (settingsChanged_)
        settingsChanged_();
}

void Win32Backend::SessionEnding()
{
    if (endOfSession_)
        endOfSession_();
}

// ---- The error box -----------------------------------------------------------------------------

void Win32Backend::ShowErrorBox(const std::string& caption, const std::string& text)
{
    // Through the wide API, so that a Cyrillic title or a pasted Cyrillic text reads the same
    // under any ANSI code page.
    const std::wstring wideText = ToWide(text);
    const std::wstring wideCaption = ToWide(caption);
    HWND owner = ApplicationHandle();
    // Read before the box opens, since the box takes the activation. Both guards last until the
    // box is closed and end in reverse order, the modality first.
    const HWND active = GetActiveWindow();
    ApplicationWindowFollows follows(owner, active);
    ProgramModality modality(owner);
    MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), MB_OK | MB_ICONSTOP);
}

// ---- Services ----------------------------------------------------------------------------------

namespace {

// Hands the characters (with their final zero) to the open clipboard in that format.
template <class Character>
void PutOnClipboard(UINT format, const std::basic_string<Character>& text)
{
    // The size is in bytes and includes the final zero: two wide characters take (2 + 1) * 2 = 6.
    const std::size_t size = (text.size() + 1) * sizeof(Character);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr)
        return;
    if (void* bytes = GlobalLock(memory)) {
        std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<Character*>(bytes));
        GlobalUnlock(memory);
        // After success the system owns the memory, and freeing it would spoil the clipboard. On
        // failure it is still ours and is freed below.
        if (SetClipboardData(format, memory) != nullptr)
            return;
    }
    GlobalFree(memory);
}

} // namespace

void Win32Backend::SetClipboardText(const std::string& text)
{
    PutTextsOnClipboard(text, nullptr);
}

// Spreadsheets take the HTML table; editors and older programs the texts.
void Win32Backend::SetClipboardTextAndHtml(const std::string& text, const std::string& html)
{
    // Kept in a local variable because only its address is passed on; a null pointer there means
    // no HTML.
    const std::string document = ClipboardHtml(html);
    PutTextsOnClipboard(text, &document);
}

void Win32Backend::PutTextsOnClipboard(const std::string& text, const std::string* html)
{
    // Fails for instance while another program holds the clipboard open; the exception then leaves
    // the old content untouched.
    if (!OpenClipboard(ApplicationHandle()))
        throw std::runtime_error("Cannot open clipboard");
    // Removes the old data in every format, so that no paste finds an earlier copy beside the new
    // text.
    EmptyClipboard();
    // The ANSI text, and the same as Unicode text, which keeps the Cyrillic under any code page.
    PutOnClipboard(CF_TEXT, ToAnsi(text));
    PutOnClipboard(CF_UNICODETEXT, ToWide(text));
    // The format's number is assigned at run time. If registration fails, only the HTML is left
    // out and the texts remain.
    if (html != nullptr)
        if (const UINT format = RegisterClipboardFormatW(L"HTML Format"); format != 0)
            PutOnClipboard(format, *html);
    CloseClipboard();
}

void Win32Backend::Beep()
{
    MessageBeep(0);
}

std::string Win32Backend::ExecutablePath()
{
    // At most 255 characters, as the system reports it. Through the wide API, with no OEM step:
    // the name was never OEM text, and so a Cyrillic name keeps its letters under any code page
    // (the OEM-to-ANSI step changes nothing in a name of plain ASCII).
    wchar_t path[256] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, 256);
    // A path that does not fit returns the buffer's size, 256, so the index is capped: a
    // 300-character path is cut to its first 255 characters.
    path[std::min<DWORD>(length, 255)] = L'\0';
    return FromWide(path);
}

std::string Win32Backend::LowerCase(std::string_view text)
{
    // The system call changes the characters in place and keeps their number; an empty text has
    // nothing to change.
    std::wstring wide = ToWide(text);
    if (!wide.empty())
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return FromWide(wide);
}

TScreenMetrics Win32Backend::ScreenMetrics()
{
    TScreenMetrics metrics;
    // The rectangle holds edges, the metrics a size: edges 0 and 1920 give a width of 1920.
    const RECT primary = MonitorAreaOf(nullptr);
    metrics.PrimaryMonitor = {primary.left, primary.top, primary.right - primary.left, primary.bottom - primary.top};
    metrics.PixelsPerInch = PrimaryMonitorPixelsPerInch();
    return metrics;
}

TFont Win32Backend::MessageBoxFont()
{
    NONCLIENTMETRICSW metrics{};
    // The system checks this size to tell which form of the structure it is given, so it must be
    // set before the call. If the call fails, a default TFont is returned.
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return {};
    return FromLogFont(metrics.lfMessageFont);
}

TSize Win32Backend::MeasureText(const TFont& font, std::string_view text)
{
    return fonts_.Measure(font, text);
}

std::string Win32Backend::FaceWithCharacters(const std::vector<std::string>& faces, std::string_view characters)
{
    // If no face is chosen, the first in the list is used; the result is then empty only when the
    // list is empty or its first name is.
    const std::string chosen = FirstFaceWithCharacters(faces, ToWide(characters));
    return chosen.empty() && !faces.empty() ? faces.front() : chosen;
}

TShowRequest Win32Backend::StartupShowRequest()
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    // Without this flag the wShowWindow field carries no request and must not be read.
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0)
        return TShowRequest::Normal;
    // Other values, SW_SHOWMINIMIZED among them, start the program normally.
    switch (startup.wShowWindow) {
    case SW_SHOWMAXIMIZED:
        return TShowRequest::Maximized;
    case SW_SHOWMINNOACTIVE:
        return TShowRequest::MinimizedNoActivate;
    default:
        return TShowRequest::Normal;
    }
}

} // namespace toolkit::win32
