#pragma once
// Popup menus: the system's own (TrackPopupMenuEx). The seam's ShowPopupMenu returns at once, so a
// menu asked for waits in the application window's queue and opens when the loop comes to it;
// the system's menu loop then runs there, and the chosen item is reported once it has closed.

#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

// The application window's message that opens the menu waiting.
inline constexpr UINT OpenPopupMenuMessage = WM_APP + 1;

// Shift+F10 or the Menu key alone: the keyboard's request for a context menu.
bool IsContextMenuKey(WPARAM key);
// A control's key message that asks for its context menu: the key-down of one of those keys,
// which calls `asked`, and the Menu key's key-up, which the system would answer with a second
// request. False for any other message.
bool AnswersContextMenuKey(UINT message, WPARAM key, const std::function<void()>& asked);

class PendingPopupMenu {
public:
    // `at` in screen coordinates; `owner` is the control the menu is for.
    PendingPopupMenu(HWND owner, POINT at, const std::vector<std::string>& items, std::function<void(int)> chosen);
    PendingPopupMenu(const PendingPopupMenu&) = delete;
    PendingPopupMenu& operator=(const PendingPopupMenu&) = delete;
    ~PendingPopupMenu();

    HMENU Menu() const { return menu_; }
    // Opens the menu, waits for the user and reports the item picked; nothing when the menu is
    // dismissed or its control has gone meanwhile.
    void Open();

private:
    HWND owner_;
    POINT at_;
    HMENU menu_;
    std::function<void(int)> chosen_;
};

} // namespace toolkit::win32
