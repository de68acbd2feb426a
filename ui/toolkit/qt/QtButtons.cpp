// Push buttons.

#include <QApplication>
#include <QContextMenuEvent>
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
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && modifiers == Qt::NoModifier) {
            click();
            return;
        }
        // The menu keys ask for the context menu of the box the button stands in.
        const bool menu = (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                          (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
        if (menu) {
            if (!menuKeyAnswered_) {
                const QPoint middle = rect().center();
                QContextMenuEvent asked(QContextMenuEvent::Keyboard, middle, mapToGlobal(middle));
                QApplication::sendEvent(this, &asked);
            }
            menuKeyAnswered_ = true;
            return;
        }
        menuKeyAnswered_ = false;
        QPushButton::keyPressEvent(event);
    }

    // On X11 the Menu key comes twice, as a context menu event and then as a key press: answered
    // once, on whichever is first, until the key is released.
    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Menu || event->key() == Qt::Key_F10)
            menuKeyAnswered_ = false;
        QPushButton::keyReleaseEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
        if (keyboard && menuKeyAnswered_) {
            event->accept();
            return;
        }
        menuKeyAnswered_ = keyboard;
        event->ignore();  // on to the box
    }

private:
    bool menuKeyAnswered_ = false;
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
