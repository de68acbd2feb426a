#include "ui/toolkit/web/WebPopupMenu.h"

#include <utility>

namespace toolkit::web {

void TWebPopupMenu::Open(const backend::ControlPeer& at, const TPoint& where, const std::vector<std::string>& items,
                         std::function<void(int chosen)> chosen)
{
    std::string lines;
    for (const std::string& item : items)
        lines += (lines.empty() ? "" : "\n") + item;
    chosen_ = std::move(chosen);
    Batch().Call("openMenu", TElementRef{ElementOf(at).Outer()}, where.X, where.Y, lines, link_.Handle());
}

int TWebPopupMenu::HandleEvent(TEventKind kind, int argument)
{
    if (kind != TEventKind::MenuChosen || !chosen_)
        return 0;
    // The choice may open another menu, which takes the place of this one's handler.
    const std::function<void(int)> run = std::exchange(chosen_, {});
    run(argument);
    return 0;
}

} // namespace toolkit::web
