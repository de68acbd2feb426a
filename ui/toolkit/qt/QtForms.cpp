// Top-level windows: the form peer.

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "ui/toolkit/qt/QtBackend.h"
#include "ui/toolkit/qt/QtControls.h"
#include "ui/toolkit/qt/QtPeer.h"
#include "ui/toolkit/qt/QtWindowManagerHints.h"

namespace toolkit::qt {

namespace {

class FormWidget : public QWidget {
public:
    explicit FormWidget(backend::FormEvents& events) : events_(events) {}
    ~FormWidget() override
    {
        if (!shortCuts_.empty())
            qApp->removeEventFilter(this);
    }

    void SetShortCuts(const std::vector<TShortCut>& keys)
    {
        if (shortCuts_.empty() && !keys.empty())
            qApp->installEventFilter(this);
        shortCuts_ = keys;
    }

    // A dialog frame keeps its size: some window managers offer full screen whatever the hints say.
    void SetFixedFrame(bool fixed) { fixedFrame_ = fixed; }

protected:
    // A shortcut is the form's wherever its focus is, before any control of it sees the key: a
    // field's own bindings (Ctrl+E, the end of the line on X11) give way to it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
            || static_cast<QWidget*>(watched)->window() != this)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if (modifiers.testFlag(Qt::AltModifier))
            return false;
        const TShortCut pressed{VirtualKeyOf(key->key()), modifiers.testFlag(Qt::ControlModifier),
                                modifiers.testFlag(Qt::ShiftModifier)};
        for (const TShortCut& shortCut : shortCuts_)
            if (shortCut == pressed) {
                events_.ShortCutPressed(shortCut);
                return true;
            }
        return false;
    }

    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (fixedFrame_ && event->type() == QEvent::WindowStateChange && windowState().testFlag(Qt::WindowFullScreen))
            QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowFullScreen); });
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The front decides: the main form ends the program, another form hides.
        event->ignore();
        events_.CloseRequested();
    }

private:
    // The Windows virtual-key code of a letter, a digit or Enter; 0 for any other key.
    static int VirtualKeyOf(int qtKey)
    {
        if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
            return qtKey;
        return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter ? 0x0D : 0;
    }

    backend::FormEvents& events_;
    bool fixedFrame_ = false;
    std::vector<TShortCut> shortCuts_;
};

class FormPeer final : public QtWinPeer<backend::FormPeer, FormWidget> {
public:
    FormPeer(QtBackend& backend, backend::FormEvents& events) : QtWinPeer(new FormWidget(events))
    {
        widget()->setAttribute(Qt::WA_DeleteOnClose, false);
        widget()->setWindowIconText(backend.ApplicationTitle());
        widget()->setFocusPolicy(Qt::NoFocus);
        backend.NoteForm(*widget());
        // The dialog border: a caption bar with the window menu and the close button only.
        widget()->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                 | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        widget()->SetFixedFrame(true);
    }

    void SetText(const std::string& text) override { widget()->setWindowTitle(ToQt(text)); }
    void SetPosition(const TPoint& topLeft) override
    {
        // The designed place is in screen pixels, whatever scale Qt draws the window at.
        const QScreen* screen = widget()->screen();
        const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
        widget()->move(qRound(topLeft.X / ratio), qRound(topLeft.Y / ratio));
    }
    void SetClientSize(const TSize& size) override
    {
        clientSize_ = size;
        ApplySize();
    }
    void SetTabSequence(const std::vector<backend::WinControlPeer*>& sequence) override
    {
        for (std::size_t i = 1; i < sequence.size(); ++i)
            QWidget::setTabOrder(WidgetOf(*sequence[i - 1]), WidgetOf(*sequence[i]));
    }
    void Show(TShowRequest request) override
    {
        OfferMoveAndCloseOnly(*widget());
        switch (request) {
        case TShowRequest::Maximized:
            widget()->showMaximized();
            break;
        case TShowRequest::MinimizedNoActivate:
            widget()->setAttribute(Qt::WA_ShowWithoutActivating);
            widget()->showMinimized();
            break;
        case TShowRequest::Normal:
            widget()->showNormal();
            widget()->raise();
            widget()->activateWindow();
            break;
        }
    }
    void Hide() override { widget()->hide(); }
    void SetShortCuts(const std::vector<TShortCut>& keys) override { widget()->SetShortCuts(keys); }

private:
    void ApplySize() { widget()->setFixedSize(clientSize_.Width, clientSize_.Height); }

    TSize clientSize_;
};

} // namespace

std::unique_ptr<backend::FormPeer> CreateFormPeer(QtBackend& backend, backend::FormEvents& events)
{
    return std::make_unique<FormPeer>(backend, events);
}

} // namespace toolkit::qt
