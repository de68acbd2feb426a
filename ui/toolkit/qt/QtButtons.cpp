// Push buttons.

#include <QKeyEvent>
#include <QPushButton>

#include "ui/toolkit/qt/QtControls.h"
#include "ui/toolkit/qt/QtPeer.h"

namespace toolkit::qt {

namespace {

class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(QWidget* parent) : QPushButton(parent)
    {
        // Qt makes buttons in a dialog auto-default, which would let Enter press one that lacks
        // the focus.
        setAutoDefault(false);
        setDefault(false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter presses the button that has the focus (no default button in the window).
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier, so that flag is ignored; with Shift, Ctrl or
        // Alt the key goes on to Qt's own handling.
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

class ButtonPeer final : public QtWinPeer<backend::ButtonPeer, ButtonWidget> {
public:
    ButtonPeer(QWidget* parent, backend::ButtonEvents& events) : QtWinPeer(new ButtonWidget(parent))
    {
        // The handler keeps a reference, so events must outlive the widget. Enter arrives here as
        // well, because click() emits the same signal.
        QObject::connect(widget(), &QPushButton::clicked, [&events] { events.Clicked(); });
    }
    void SetText(const std::string& text) override { widget()->setText(ToQt(text)); }
};

} // namespace

std::unique_ptr<backend::ButtonPeer> CreateButtonPeer(backend::WinControlPeer& parent, backend::ButtonEvents& events)
{
    return std::make_unique<ButtonPeer>(WidgetOf(parent), events);
}

} // namespace toolkit::qt
