#pragma once
// The z-order of a form's children, which two parts of the system read: the dialog manager's Tab
// walks it, and the system's accessibility names an edit or a list after the static text right
// before it. So each container's children stand in the tab sequence, each captioned control right
// after its caption (a static, which Tab passes over), and the rest after them as they stood.

#include <vector>

#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

// Captions are the windows whose object names a sibling (NativeWindow::NamedWindow).
void ArrangeZOrder(HWND form, const std::vector<HWND>& tabSequence);

} // namespace toolkit::win32
