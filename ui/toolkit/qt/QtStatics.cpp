// Controls that take no input: the group box and the label.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include "ui/toolkit/qt/QtControls.h"
#include "ui/toolkit/qt/QtPeer.h"

namespace toolkit::qt {

namespace {

// Draws text twice, one pixel apart, when the face has no bold of its own.
void DrawBoldText(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    painter.drawText(rect, flags, text);
    painter.drawText(rect.translated(1, 0), flags, text);
}

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setWordWrap(false);
        setFocusPolicy(Qt::NoFocus);
    }

    // The whole caption; text() is what the label shows of it.
    const QString& WholeText() const { return wholeText_; }
    void SetWholeText(const QString& text) { wholeText_ = text; }

private:
    QString wholeText_;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!NeedsDrawnBold(font())) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        DrawBoldText(painter, contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text());
    }
};

// A group box drawn as the layout expects it: an etched line whose top runs through the
// middle of the caption, the caption 8 pixels in from the left on the face colour.
class GroupBoxWidget : public QGroupBox {
public:
    explicit GroupBoxWidget(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }
    void SetContextMenuEvents(backend::ContextMenuEvents* events) { contextMenu_ = events; }

protected:
    // Its labels and buttons leave their context menu events to it; its fields keep their own menu.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (contextMenu_ == nullptr) {
            event->ignore();
            return;
        }
        contextMenu_->ContextMenuRequested({event->pos().x(), event->pos().y()});
        event->accept();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int lineTop = metrics.height() / 2;
        const int right = width() - 2;
        const int bottom = height() - 2;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(0, lineTop, right, bottom - lineTop);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(1, lineTop + 1, right, bottom - lineTop);
        if (title().isEmpty())
            return;
        const bool drawnBold = NeedsDrawnBold(font());
        const QRect caption(CaptionLeft, 0, metrics.horizontalAdvance(title()) + (drawnBold ? 1 : 0), metrics.height());
        painter.fillRect(caption.adjusted(-1, 0, 1, 0), palette().color(QPalette::Window));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        if (drawnBold)
            DrawBoldText(painter, caption, flags, title());
        else
            painter.drawText(caption, flags, title());
    }

private:
    static constexpr int CaptionLeft = 8;
    backend::ContextMenuEvents* contextMenu_ = nullptr;
};

class GroupBoxPeer final : public QtWinPeer<backend::GroupBoxPeer, GroupBoxWidget> {
public:
    explicit GroupBoxPeer(QWidget* parent) : QtWinPeer(new GroupBoxWidget(parent)) {}
    void SetText(const std::string& text) override { widget()->setTitle(ToQt(text)); }
    void SetContextMenuEvents(backend::ContextMenuEvents* events) override { widget()->SetContextMenuEvents(events); }
};

// What a screen reader is told of a label: its name (the caption that names a result label, or
// else its own text; never the group box's caption, which Qt would fall back to for an empty label)
// and, as its value and its text, the whole caption also when the label shows it cut.
class LabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return label()->accessibleName().isEmpty() ? Whole() : label()->accessibleName();
        case QAccessible::Value:
            return Whole();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface: the whole caption, read-only, nothing selected.
    QString text(int start, int end) const override { return Whole().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Whole().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    LabelWidget* label() const { return static_cast<LabelWidget*>(widget()); }
    const QString& Whole() const { return label()->WholeText(); }
};

QAccessibleInterface* LabelAccessibleFactory(const QString&, QObject* object)
{
    if (auto* label = dynamic_cast<LabelWidget*>(object))
        return new LabelAccessible(label);
    return nullptr;
}

class LabelPeer final : public QtPeer<backend::LabelPeer, LabelWidget> {
public:
    explicit LabelPeer(QWidget* parent) : QtPeer(new LabelWidget(parent))
    {
        static const bool installed = (QAccessible::installFactory(&LabelAccessibleFactory), true);
        (void)installed;
    }
    void SetText(const std::string& text) override { SetCaption(text, text); } // the front uses SetCaption
    void SetCaption(const std::string& whole, const std::string& shown) override
    {
        widget()->SetWholeText(ToQt(whole));
        widget()->setText(ToQt(shown));
        const bool cut = widget()->text() != widget()->WholeText();
        widget()->setToolTip(cut ? widget()->WholeText() : QString());
        // Told as Qt tells a label's new text: a name change, which the AT-SPI bridge passes on
        // (a value change it drops for an object without a numeric value), and the new value.
        QAccessibleEvent renamed(widget(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleValueChangeEvent revalued(widget(), widget()->WholeText());
        QAccessible::updateAccessibility(&revalued);
    }
    void SetFocusControl(backend::WinControlPeer* control) override
    {
        widget()->setBuddy(control != nullptr ? WidgetOf(*control) : nullptr);
    }
};

} // namespace

std::unique_ptr<backend::GroupBoxPeer> CreateGroupBoxPeer(backend::WinControlPeer& parent)
{
    return std::make_unique<GroupBoxPeer>(WidgetOf(parent));
}

std::unique_ptr<backend::LabelPeer> CreateLabelPeer(backend::WinControlPeer& parent)
{
    return std::make_unique<LabelPeer>(WidgetOf(parent));
}

} // namespace toolkit::qt
