// Top-level windows: the form peer.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "ui/toolkit/rules/WorkAreaPlacement.h"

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

    // The designed place of the frame's top-left corner, in Qt's coordinates.
    void SetDesignedPlace(const QPoint& topLeft)
    {
        designedPlace_ = topLeft;
        PlaceWithinWorkArea();
    }

    // The whole frame, decorations included, on the work area of the monitor the designed place is
    // on; where it fits, at the designed place.
    void PlaceWithinWorkArea()
    {
        const QScreen* screen = QGuiApplication::screenAt(designedPlace_);
        if (screen == nullptr)
            screen = this->screen();
        if (screen == nullptr)
            return;
        const QRect frame = frameGeometry();
        placedFrameSize_ = frame.size();
        const TPoint place = toolkit::PlaceWithinWorkArea(
            TRect{designedPlace_.x(), designedPlace_.y(), frame.width(), frame.height()},
            FromQt(screen->availableGeometry()));
        if (QPoint(place.X, place.Y) != frame.topLeft())
            move(place.X, place.Y);
    }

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

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // The window manager's decorations become known after the window is mapped, when it
        // moves into its frame; until they are, each such move places the window again.
        awaitingFrame_ = true;
        QTimer::singleShot(0, this, [this] { PlaceWithinWorkArea(); });
    }

    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        // Only the decorations' arrival places it again: a move by the user or a tool stays.
        if (!awaitingFrame_ || frameGeometry().size() == placedFrameSize_)
            return;
        if (frameGeometry() != geometry())
            awaitingFrame_ = false;
        PlaceWithinWorkArea();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // A resize from outside that ignores the size hints (a tool, a window manager's keyboard
        // resize) is answered by the window's own size.
        if (fixedFrame_ && event->size() != minimumSize() && minimumSize() == maximumSize()
            && windowState() == Qt::WindowNoState)
            QTimer::singleShot(0, this, [this] {
                if (size() != minimumSize())
                    resize(minimumSize());
            });
    }

    // Only local files are taken: a link or a text dragged in is refused at the door.
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (!LocalPaths(event->mimeData()).empty())
            event->acceptProposedAction();
    }

    void dropEvent(QDropEvent* event) override
    {
        const std::vector<std::string> paths = LocalPaths(event->mimeData());
        if (paths.empty())
            return;
        event->acceptProposedAction();
        // Answered once the drag is over: opening may ask a question, whose loop must not run
        // inside the drag's.
        QTimer::singleShot(0, this, [this, paths] { events_.FilesDropped(paths); });
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The front decides: the main form ends the program, another form hides.
        event->ignore();
        events_.CloseRequested();
    }

private:
    static std::vector<std::string> LocalPaths(const QMimeData* data)
    {
        std::vector<std::string> paths;
        if (data != nullptr)
            for (const QUrl& url : data->urls())
                if (url.isLocalFile())
                    paths.push_back(url.toLocalFile().toStdString());
        return paths;
    }

    // The Windows virtual-key code of a letter, a digit or Enter; 0 for any other key.
    static int VirtualKeyOf(int qtKey)
    {
        if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
            return qtKey;
        return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter ? 0x0D : 0;
    }

    backend::FormEvents& events_;
    bool fixedFrame_ = false;
    QPoint designedPlace_;
    bool awaitingFrame_ = false;
    QSize placedFrameSize_;
    std::vector<TShortCut> shortCuts_;
};

// A top-level window is a frame to a screen reader (Qt makes a plain widget a filler).
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(FormWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<FormWidget*>(object))
        return new FormAccessible(form);
    return nullptr;
}

class FormPeer final : public QtWinPeer<backend::FormPeer, FormWidget> {
public:
    FormPeer(QtBackend& backend, backend::FormEvents& events) : QtWinPeer(new FormWidget(events))
    {
        static const bool installed = (QAccessible::installFactory(&FormAccessibleFactory), true);
        (void)installed;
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
        widget()->SetDesignedPlace({qRound(topLeft.X / ratio), qRound(topLeft.Y / ratio)});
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
    void SetAcceptsDroppedFiles(bool accepts) override { widget()->setAcceptDrops(accepts); }

private:
    void ApplySize()
    {
        widget()->setFixedSize(clientSize_.Width, clientSize_.Height);
        widget()->PlaceWithinWorkArea();
    }

    TSize clientSize_;
};

} // namespace

std::unique_ptr<backend::FormPeer> CreateFormPeer(QtBackend& backend, backend::FormEvents& events)
{
    return std::make_unique<FormPeer>(backend, events);
}

} // namespace toolkit::qt
