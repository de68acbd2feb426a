#pragma once
// TPopupMenu: a context menu of plain commands. Popup opens it at a point of a control and returns
// at once; the item the user picks runs its OnClick (a dismissed menu runs nothing).

#include <string>
#include <vector>

#include "ui/toolkit/Events.h"
#include "ui/toolkit/Types.h"

namespace toolkit {

class TControl;

struct TMenuItem {
    std::string Caption;
    TNotifyEvent OnClick;
};

class TPopupMenu {
public:
    std::vector<TMenuItem> Items;
    // `where` in the control's client coordinates. The menu must outlive its opening.
    void Popup(TControl& at, const TPoint& where);
};

} // namespace toolkit
