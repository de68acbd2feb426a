#include "ui/toolkit/win32/Win32Forms.h"

#include <shellapi.h>

#include "ui/toolkit/rules/DensityChange.h"
#include "ui/toolkit/rules/WorkAreaPlacement.h"
#include "ui/toolkit/win32/Win32Controls.h"
#include "ui/toolkit/win32/Win32Density.h"
#include "ui/toolkit/win32/Win32SystemLibrary.h"
#include "ui/toolkit/win32/Win32Text.h"
#include "ui/toolkit/win32/Win32ZOrder.h"

namespace toolkit::win32 {

namespace {

constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// Dispatch looks for WS_EX_CONTROLPARENT before it calls IsDialogMessageW: without it the form
// loses its Tab navigation.
constexpr DWORD DialogExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// A dialog frame's window menu keeps only Move and Close: the form can neither be sized,
// minimised nor maximised.
void ReduceToDialogMenu(HWND window)
{
    GetSystemMenu(window, TRUE); // back to the default menu first
    HMENU menu = GetSystemMenu(window, FALSE);
    for (UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
}

// The focus as the dialog manager's Tab gives it: an edit, a list's edit part too, has its whole
// text highlighted, so that the first key typed replaces it ("2" completes to "200").
void FocusAsTabbedInto(HWND control)
{
    ::SetFocus(control);
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(control, EM_SETSEL, 0, -1);
}

TRect ToRect(const RECT& area)
{
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

// The work area (the monitor less its taskbars) of the monitor that the frame is on, or nearest to.
TRect WorkAreaAround(const TRect& frame)
{
    const RECT area{frame.Left, frame.Top, frame.Left + frame.Width, frame.Top + frame.Height};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (GetMonitorInfoW(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &info))
        work = info.rcWork;
    return ToRect(work);
}

// The form's own window menu commands: system command identifiers below the system's (0xF000),
// their low four bits clear as the system wants them.
constexpr UINT FirstWindowMenuCommand = 0x0100;
constexpr UINT WindowMenuCommandStep = 0x10;

bool IsWithin(HWND window, HWND ancestor)
{
    return window != nullptr && (window == ancestor || IsChild(ancestor, window));
}

} // namespace

FormWindow::FormWindow(Win32Backend& backend, backend::FormEvents& events)
    : Win32WinPeer(backend), events_(events)
{
    Attach(CreateWindowExW(DialogExtendedStyle, OwnWindowClass(L"KubaturnikForm"), L"", DialogStyle, 0, 0, 0, 0,
                           backend.ApplicationHandle(), nullptr, GetModuleHandleW(nullptr), nullptr));
    pixelsPerInch_ = PrimaryMonitorPixelsPerInch(); // the density the front lays the form out for
    ReduceToDialogMenu(Handle());
    backend.FormCreated(*this);
}

FormWindow::~FormWindow()
{
    Owner().FormDestroyed(*this);
}

void FormWindow::SetPosition(const TPoint& topLeft)
{
    position_ = topLeft;
    ApplyPlacement();
}

void FormWindow::SetClientSize(const TSize& size)
{
    clientSize_ = size;
    ApplyPlacement();
}

// The designed place, unless the whole frame, caption bar and close button included, would not be
// on its monitor's work area: then as far left and up as needed.
void FormWindow::ApplyPlacement()
{
    const TSize outer = OuterSize();
    if (followingDensity_) {
        // Laid out afresh for a new monitor: placed once the whole layout is known.
        SetWindowPos(Handle(), nullptr, 0, 0, outer.Width, outer.Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const TRect frame{position_.X, position_.Y, outer.Width, outer.Height};
    const TPoint place = PlaceWithinWorkArea(frame, WorkAreaAround(frame));
    SetWindowPos(Handle(), nullptr, place.X, place.Y, frame.Width, frame.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

TSize FormWindow::OuterSize() const
{
    const RECT outer = OuterFrameAround(RECT{0, 0, clientSize_.Width, clientSize_.Height},
                                        static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)),
                                        static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)), pixelsPerInch_);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void FormWindow::DensityChanged(int pixelsPerInch, const RECT& suggested)
{
    pixelsPerInch_ = pixelsPerInch;
    followingDensity_ = true;
    events_.DensityChanged(pixelsPerInch);
    followingDensity_ = false;
    const TRect frame = FrameAfterDensityChange(ToRect(suggested), OuterSize(), WorkAreaAround(ToRect(suggested)));
    position_ = {frame.Left, frame.Top}; // where it stands now, for a later change of size
    SetWindowPos(Handle(), nullptr, frame.Left, frame.Top, frame.Width, frame.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SetTabSequence(const std::vector<backend::WinControlPeer*>& sequence)
{
    tabSequence_.clear();
    for (backend::WinControlPeer* peer : sequence)
        tabSequence_.push_back(HandleOf(*peer));
    ArrangeChildren();
}

void FormWindow::ArrangeChildren()
{
    // While the form is hidden this only sets the mark, so that several changes cost one
    // arrangement, done in Show.
    arrangementDue_ = true;
    if (IsWindowVisible(Handle()))
        ArrangeIfDue();
}

void FormWindow::ArrangeIfDue()
{
    if (arrangementDue_)
        ArrangeZOrder(Handle(), tabSequence_);
    arrangementDue_ = false;
}

void FormWindow::Show(TShowRequest request)
{
    ArrangeIfDue();
    Owner().FormShown(*this, request);
    switch (request) {
    case TShowRequest::Maximized:
        ShowWindow(Handle(), SW_SHOWMAXIMIZED);
        break;
    case TShowRequest::MinimizedNoActivate:
        break; // the taskbar entry alone, until it is restored
    case TShowRequest::Normal:
        ShowRestored();
        break;
    }
}

void FormWindow::ShowRestored()
{
    ShowWindow(Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(Handle());
}

void FormWindow::Hide()
{
    // Hidden before the backend is told: FormHidden asks IsWindowVisible of each form, and this
    // one would still count and keep the taskbar entry.
    ShowWindow(Handle(), SW_HIDE);
    Owner().FormHidden(*this);
}

void FormWindow::SetVisible(bool visible)
{
    if (visible)
        Show(TShowRequest::Normal);
    else
        Hide();
}

void FormWindow::RestoreFocus()
{
    if (IsWithin(lastFocus_, Handle()) && IsWindowEnabled(lastFocus_) && IsWindowVisible(lastFocus_))
        ::SetFocus(lastFocus_);
    else if (HWND first = FirstOfTabSequence(); first != nullptr)
        FocusAsTabbedInto(first); // the start, as if tabbed into
}

HWND FormWindow::FirstOfTabSequence() const
{
    // The sequence is known: no need to have the system walk the windows for it.
    for (HWND control : tabSequence_)
        if (IsWindowEnabled(control) && IsWindowVisible(control)) {
            const NativeWindow* object = FromHandle(control);
            return object != nullptr ? object->FocusWindow() : control;
        }
    return GetNextDlgTabItem(Handle(), nullptr, FALSE);
}

LRESULT FormWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // The front decides: the main form ends the program, another form hides.
        events_.CloseRequested();
        return 0;
    case WM_COMMAND:
        if (ReflectCommand(wParam, lParam))
            return 0;
        return 0; // Enter and Esc without a default or cancel button: nothing
    case WM_NOTIFY:
        if (LRESULT result = 0; ReflectNotify(lParam, result))
            return result;
        return Default(message, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); IsWithin(focus, Handle()) && focus != Handle())
                lastFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            RestoreFocus();
        }
        return 0;
    case WM_SETFOCUS:
        RestoreFocus();
        return 0;
    case WM_DROPFILES:
        FilesDropped(wParam);
        return 0;
    case WM_DPICHANGED:
        DensityChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SYSCOMMAND:
        if (const UINT command = static_cast<UINT>(wParam) & 0xFFF0; command >= FirstWindowMenuCommand && command < 0xF000) {
            events_.WindowMenuItemChosen(static_cast<int>((command - FirstWindowMenuCommand) / WindowMenuCommandStep));
            return 0;
        }
        return Default(message, wParam, lParam);
    default:
        return Default(message, wParam, lParam);
    }
}

void FormWindow::SetAcceptsDroppedFiles(bool accepts)
{
    static const auto accept = SystemFunction<void(WINAPI*)(HWND, BOOL)>(L"shell32.dll", "DragAcceptFiles");
    if (accept != nullptr)
        accept(Handle(), accepts ? TRUE : FALSE);
}

// The paths in the order the file manager gives them; the drop's memory is the receiver's to free.
void FormWindow::FilesDropped(WPARAM message)
{
    static const auto query = SystemFunction<UINT(WINAPI*)(HDROP, UINT, LPWSTR, UINT)>(L"shell32.dll", "DragQueryFileW");
    static const auto finish = SystemFunction<void(WINAPI*)(HDROP)>(L"shell32.dll", "DragFinish");
    auto drop = reinterpret_cast<HDROP>(message);
    if (query == nullptr || finish == nullptr)
        return;
    std::vector<std::string> paths;
    const UINT count = query(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::wstring path(query(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(query(drop, i, path.data(), static_cast<UINT>(path.size())));
        paths.push_back(FromWide(path));
    }
    finish(drop);
    if (!paths.empty())
        events_.FilesDropped(paths);
}

void FormWindow::SetWindowMenuItems(const std::vector<std::string>& captions)
{
    ReduceToDialogMenu(Handle());
    if (captions.empty())
        return;
    HMENU menu = GetSystemMenu(Handle(), FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (std::size_t i = 0; i < captions.size(); ++i)
        AppendMenuW(menu, MF_STRING, FirstWindowMenuCommand + WindowMenuCommandStep * i, ToWide(captions[i]).c_str());
}

bool FormWindow::PressShortCut(const MSG& message)
{
    if (message.message != WM_KEYDOWN || shortCuts_.empty() || GetKeyState(VK_MENU) < 0)
        return false;
    const TShortCut pressed{static_cast<int>(message.wParam), GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0};
    for (const TShortCut& shortCut : shortCuts_)
        if (shortCut == pressed) {
            events_.ShortCutPressed(shortCut);
            return true;
        }
    return false;
}

std::unique_ptr<backend::FormPeer> CreateFormPeer(Win32Backend& backend, backend::FormEvents& events)
{
    return std::make_unique<FormWindow>(backend, events);
}

} // namespace toolkit::win32
