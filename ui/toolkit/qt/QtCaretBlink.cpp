#include "ui/toolkit/qt/QtCaretBlink.h"

#include <QApplication>
#include <QEvent>

namespace toolkit::qt {

CaretBlinkLimit::CaretBlinkLimit(std::chrono::milliseconds idleLimit) : flashTime_(QApplication::cursorFlashTime())
{
    idle_.setSingleShot(true);
    idle_.setInterval(idleLimit);
    connect(&idle_, &QTimer::timeout, this, &CaretBlinkLimit::Stop);
    qApp->installEventFilter(this);
    idle_.start();
}

CaretBlinkLimit::~CaretBlinkLimit()
{
    qApp->removeEventFilter(this);
    QApplication::setCursorFlashTime(flashTime_);
}

bool CaretBlinkLimit::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // Every widget on the way sees the event: the countdown starts again once, not per widget.
        if (QApplication::cursorFlashTime() != flashTime_)
            QApplication::setCursorFlashTime(flashTime_);
        idle_.start();
        break;
    default:
        break;
    }
    return false;
}

void CaretBlinkLimit::Stop()
{
    // A flash time of 0 shows the caret steadily; the widgets stop their blinking timers.
    QApplication::setCursorFlashTime(0);
}

} // namespace toolkit::qt
