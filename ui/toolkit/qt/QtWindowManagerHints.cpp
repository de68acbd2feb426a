/*
 * Writes window properties through Xlib on Qt's own X connection; without such a connection both
 * functions return with nothing changed.
 */
#include "ui/toolkit/qt/QtWindowManagerHints.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace toolkit::qt {

namespace {

Display* X11Display()
{
    // Null before the application object exists or on another platform, such as Wayland.
    auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->display() : nullptr;
}

// The motif hints' fields and bits as window managers read them.
constexpr unsigned long MotifFunctionsField = 1UL << 0, MotifDecorationsField = 1UL << 1;
// Bit 0, which would turn the list into exceptions, stays clear: move and close give 4 + 32 = 36.
constexpr unsigned long MotifMove = 1UL << 2, MotifClose = 1UL << 5;
constexpr unsigned long MotifBorder = 1UL << 1, MotifTitle = 1UL << 3, MotifMenu = 1UL << 4;

} // namespace

void OfferMoveAndCloseOnly(QWidget& window)
{
    Display* display = X11Display();
    if (display == nullptr)
        return;
    // winId() creates the native window if needed, so this works before the first show.
    const auto id = static_cast<Window>(window.winId());
    // flags, functions, decorations, input mode, status: Qt's own always add the resize function.
    long hints[5] = {static_cast<long>(MotifFunctionsField | MotifDecorationsField), static_cast<long>(MotifMove | MotifClose),
                     static_cast<long>(MotifBorder | MotifTitle | MotifMenu), 0, 0};
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    // Format 32 makes Xlib read C longs, even where they have 64 bits.
    XChangeProperty(display, id, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints), 5);
    XFlush(display);
}

void KeepOffTheTaskbar(QWidget& window)
{
    Display* display = X11Display();
    if (display == nullptr)
        return;
    const auto id = static_cast<Window>(window.winId());
    Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    // Appending keeps states already listed; replacing would drop them.
    XChangeProperty(display, id, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<unsigned char*>(&skip), 1);
    XFlush(display);
}

} // namespace toolkit::qt
