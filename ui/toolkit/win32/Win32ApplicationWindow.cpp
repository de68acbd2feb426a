/*
 * Creates the window that owns the program's other windows, gives it its icons and a shortened
 * system menu, and turns what the system sends it into calls on the backend or on the main form.
 * Minimising it hides the owned windows, and restoring it brings them back, together with a form
 * whose first showing was put off until then. The backend shows and hides it as forms come and go,
 * and must report a destroyed form through FormGone, because the waiting form is held as a bare
 * pointer.
 */
#include "ui/toolkit/win32/Win32ApplicationWindow.h"

#include <cstdint>
#include <vector>

#include "ui/toolkit/win32/Win32Backend.h"
#include "ui/toolkit/win32/Win32Forms.h"
#include "ui/toolkit/win32/Win32PopupMenu.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace toolkit::win32 {

namespace {

// The picture as an icon of the given size, for a program without its MAINICON resource (the
// test programs).
HICON IconFromImage(const TIconImage& image, int size)
{
    // The pixel count must match the dimensions, since the scaling below indexes the picture by
    // them without further checks. An empty picture gives no icon.
    if (image.Width <= 0 || image.Height <= 0 || image.Pixels.size() != static_cast<std::size_t>(image.Width * image.Height))
        return nullptr;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size));
    // Nearest-pixel scaling: from a 32-pixel picture to size 16, column 5 is read from column 5 *
    // 32 / 16 = 10.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<std::size_t>(y * size + x)] =
                image.Pixels[static_cast<std::size_t>((y * image.Height / size) * image.Width + x * image.Width / size)];
    HBITMAP colour = CreateBitmap(size, size, 1, 32, pixels.data());
    // The colour's alpha is the transparency; the mask (rows of whole 16-bit words) lets all through.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>((size + 15) / 16 * 2 * size), 0);
    // At size 20 a mask row takes (20 + 15) / 16 * 2 = 4 bytes, at size 16 only 2.
    HBITMAP mask = CreateBitmap(size, size, 1, 1, clear.data());
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so they are deleted here whether or not it
    // succeeded.
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

} // namespace

ApplicationWindow::ApplicationWindow(Win32Backend& backend, const std::string& title, const TIconImage* icon)
    : backend_(backend)
{
    const int centreX = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int centreY = GetSystemMetrics(SM_CYSCREEN) / 2;
    Attach(CreateWindowExW(0, OwnWindowClass(L"KubaturnikApplication"), ToWide(title).c_str(),
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS, centreX, centreY,
                           0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));

    HINSTANCE instance = GetModuleHandleW(nullptr);
    // LR_SHARED leaves these icons to the system, so they must not be destroyed; ownIcons_ stays
    // false for them.
    bigIcon_ = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
    if (bigIcon_ == nullptr && icon != nullptr) {
        bigIcon_ = IconFromImage(*icon, GetSystemMetrics(SM_CXICON));
        smallIcon_ = IconFromImage(*icon, GetSystemMetrics(SM_CXSMICON));
        // Only icons drawn from the picture belong to this object, and the destructor frees them
        // by this flag.
        ownIcons_ = true;
    }
    if (bigIcon_ == nullptr)
        bigIcon_ = smallIcon_ = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));

    // With FALSE the call returns this window's own copy of the system menu, so the deletions do
    // not touch other windows.
    HMENU menu = GetSystemMenu(Handle(), FALSE);
    for (UINT command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE})
        DeleteMenu(menu, command, MF_BYCOMMAND);

    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
}

ApplicationWindow::~ApplicationWindow()
{
    if (ownIcons_) {
        DestroyIcon(bigIcon_);
        DestroyIcon(smallIcon_);
    }
}

void ApplicationWindow::ShowEntry(bool minimized)
{
    // Neither way of showing activates the entry. One that is already visible is left in its
    // present state unless the minimised start is asked for.
    if (minimized)
        ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
    else if (!IsWindowVisible(Handle()))
        ShowWindow(Handle(), SW_SHOWNA);
}

void ApplicationWindow::HideEntry()
{
    ShowWindow(Handle(), SW_HIDE);
}

// Forgets the waiting form only if it is the one going away; otherwise Restored would later call
// into a destroyed object.
void ApplicationWindow::FormGone(const FormWindow* form)
{
    if (pendingForm_ == form)
        pendingForm_ = nullptr;
}

void ApplicationWindow::Restored()
{
    // The owned windows come back with their owner; a form still waiting for its first showing
    // (start-up minimised) is shown now in its normal state.
    ShowOwnedPopups(Handle(), TRUE);
    if (FormWindow* form = pendingForm_) {
        // Cleared before the call, so that another restore, even one arriving during the showing,
        // does not show the form a second time.
        pendingForm_ = nullptr;
        form->ShowRestored();
    } else if (FormWindow* main = backend_.MainForm(); main != nullptr && IsWindowVisible(main->Handle())) {
        SetActiveWindow(main->Handle());
    }
}

LRESULT ApplicationWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message number is known only at run time and so cannot be a case label. It is 0 if
    // registration failed, and the second test keeps WM_NULL, also 0, from matching.
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        backend_.SettingsChanged();
        return 0;
    }
    switch (message) {
    case OpenPopupMenuMessage:
        backend_.OpenPendingPopupMenu();
        return 0;
    case WM_SETTINGCHANGE:
        backend_.SettingsChanged();
        return 0;
    // Agreeing here commits to nothing: the handler runs only at WM_ENDSESSION with a nonzero
    // wParam, when the session really ends.
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam != FALSE)
            backend_.SessionEnding();
        return 0;
    // Returning without the default handling matters, because that would destroy this window and
    // the windows it owns with it.
    case WM_CLOSE:
        // Close in the taskbar entry's menu: a close request to the main window.
        if (FormWindow* main = backend_.MainForm())
            PostMessageW(main->Handle(), WM_CLOSE, 0, 0);
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            ShowOwnedPopups(Handle(), FALSE);
        else if (wParam == SIZE_RESTORED)
            Restored();
        break;
    // A hidden or disabled main window is not activated.
    case WM_SETFOCUS:
        // The entry was activated (a click on it): the focus belongs to the main window.
        if (FormWindow* main = backend_.MainForm(); main != nullptr && IsWindowVisible(main->Handle()) &&
                                                    IsWindowEnabled(main->Handle()))
            SetActiveWindow(main->Handle());
        return 0;
    default:
        break;
    }
    return Default(message, wParam, lParam);
}

} // namespace toolkit::win32
