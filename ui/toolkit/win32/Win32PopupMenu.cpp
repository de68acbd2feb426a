/*
 * Recognises the keys that ask for a context menu, and runs popup menus outside the call that
 * asked for them. ShowPopupMenu builds a menu into the single pendingMenu_ slot and posts a
 * message to the application window; OpenPendingPopupMenu then empties the slot and runs the menu.
 * The callback gets the item's index in the caller's list, and isn't called for a dismissed menu.
 */
#include "ui/toolkit/win32/Win32PopupMenu.h"

#include "ui/toolkit/win32/Win32Backend.h"
#include "ui/toolkit/win32/Win32Peer.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace toolkit::win32 {

namespace {

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// A menu item's text marks its access key with "&": a caption's own "&" is doubled.
std::wstring MenuText(const std::string& caption)
{
    std::wstring text;
    for (wchar_t character : ToWide(caption)) {
        if (character == L'&')
            text += L'&';
        text += character;
    }
    return text;
}

} // namespace

bool IsContextMenuKey(WPARAM key)
{
    if (Held(VK_CONTROL) || Held(VK_MENU))
        return false;
    return (key == VK_APPS && !Held(VK_SHIFT)) || (key == VK_F10 && Held(VK_SHIFT));
}

bool AnswersContextMenuKey(UINT message, WPARAM key, const std::function<void()>& asked)
{
    // F10 arrives as WM_SYSKEYDOWN even without Alt, so both key-down messages are looked at.
    if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && IsContextMenuKey(key)) {
        asked();
        return true;
    }
    return message == WM_KEYUP && key == VK_APPS;
}

PendingPopupMenu::PendingPopupMenu(HWND owner, POINT at, const std::vector<std::string>& items,
                                   std::function<void(int)> chosen)
    : owner_(owner), at_(at), menu_(CreatePopupMenu()), chosen_(std::move(chosen))
{
    // Item identifiers from 1: TrackPopupMenuEx returns 0 for a dismissed menu.
    for (std::size_t i = 0; i < items.size(); ++i)
        AppendMenuW(menu_, MF_STRING, i + 1, MenuText(items[i]).c_str());
}

PendingPopupMenu::~PendingPopupMenu()
{
    if (menu_ != nullptr)
        DestroyMenu(menu_);
}

void PendingPopupMenu::Open()
{
    // The control may have been destroyed while the request waited in the queue.
    if (menu_ == nullptr || !IsWindow(owner_))
        return;
    // TPM_RETURNCMD makes the call return the picked identifier instead of sending WM_COMMAND to
    // the owner.
    const UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY;
    const auto item = static_cast<int>(TrackPopupMenuEx(menu_, flags, at_.x, at_.y, owner_, nullptr));
    // Identifiers are one above the indexes: picking the third item returns 3 and reports 2.
    if (item > 0 && chosen_)
        chosen_(item - 1);
}

void Win32Backend::ShowPopupMenu(backend::ControlPeer& at, const TPoint& where, const std::vector<std::string>& items,
                                 std::function<void(int chosen)> chosen)
{
    HWND owner = HandleOf(at);
    POINT screen{where.X, where.Y};
    ClientToScreen(owner, &screen);
    // A menu still waiting is replaced and destroyed, its callback uncalled; the message left over
    // from it then finds the slot empty.
    pendingMenu_ = std::make_unique<PendingPopupMenu>(owner, screen, items, std::move(chosen));
    // With no window to post to, or a failed post, the menu runs before this call returns.
    if (ApplicationHandle() == nullptr || !PostMessageW(ApplicationHandle(), OpenPopupMenuMessage, 0, 0))
        OpenPendingPopupMenu();
}

void Win32Backend::OpenPendingPopupMenu()
{
    // Taken first: a choice may ask for another menu, or end the program.
    if (std::unique_ptr<PendingPopupMenu> menu = std::move(pendingMenu_))
        menu->Open();
}

HMENU Win32Backend::PendingPopupMenuHandle() const
{
    return pendingMenu_ ? pendingMenu_->Menu() : nullptr;
}

} // namespace toolkit::win32
