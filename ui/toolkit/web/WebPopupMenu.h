#pragma once
// The popup menu of the page: one at a time, built by the page's script (page/Menus.js), which
// reports the item picked; a dismissed menu reports nothing.

#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/Peers.h"
#include "ui/toolkit/web/WebEvents.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

class TWebPopupMenu final : private TEventTarget {
public:
    TWebPopupMenu() : link_(*this) {}

    // Opens the menu at `where` in the control's client coordinates (-1, -1: at the focused
    // control); a menu still open is closed first, and its choice forgotten.
    void Open(const backend::ControlPeer& at, const TPoint& where, const std::vector<std::string>& items,
              std::function<void(int chosen)> chosen);

private:
    int HandleEvent(TEventKind kind, int argument) override;

    TEventLink link_;
    std::function<void(int)> chosen_;
};

} // namespace toolkit::web
