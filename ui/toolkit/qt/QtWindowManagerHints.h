#pragma once
// What X11 window managers read of our windows beyond what Qt tells them: a dialog-frame window
// offers neither Size nor Maximise (nor Minimise) in any of them, and a box adds no taskbar entry
// of its own. Both are set on a window before it is first shown; elsewhere than on X11 they do
// nothing.

class QWidget;

namespace toolkit::qt {

// Motif hints with the move and close functions only, and a border, title and window menu.
void OfferMoveAndCloseOnly(QWidget& window);

// _NET_WM_STATE_SKIP_TASKBAR, kept by Qt when it maps the window.
void KeepOffTheTaskbar(QWidget& window);

} // namespace toolkit::qt
