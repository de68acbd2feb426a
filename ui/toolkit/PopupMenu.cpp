/*
 * Hands a menu's captions to the backend and turns the index that comes back into a call of that
 * item's OnClick.
 */
#include "ui/toolkit/PopupMenu.h"

#include "ui/toolkit/Application.h"
#include "ui/toolkit/Control.h"
#include "ui/toolkit/Dispatch.h"

namespace toolkit {

void TPopupMenu::Popup(TControl& at, const TPoint& where)
{
    if (at.Peer() == nullptr)
        return;
    std::vector<std::string> captions;
    for (const TMenuItem& item : Items)
        captions.push_back(item.Caption);
    CurrentBackend()->ShowPopupMenu(*at.Peer(), where, captions, [this, &at](int chosen) {
        // Items is read again here, so the index is checked against the list as it now stands.
        if (chosen >= 0 && chosen < static_cast<int>(Items.size()) && Items[static_cast<std::size_t>(chosen)].OnClick)
            Guarded(&at, [&] { Items[static_cast<std::size_t>(chosen)].OnClick(&at); });
    });
}

} // namespace toolkit
