// Controls that take no input: the group box and the label.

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

protected:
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
};

class GroupBoxPeer final : public QtWinPeer<backend::GroupBoxPeer, GroupBoxWidget> {
public:
    explicit GroupBoxPeer(QWidget* parent) : QtWinPeer(new GroupBoxWidget(parent)) {}
    void SetText(const std::string& text) override { widget()->setTitle(ToQt(text)); }
};

class LabelPeer final : public QtPeer<backend::LabelPeer, LabelWidget> {
public:
    explicit LabelPeer(QWidget* parent) : QtPeer(new LabelWidget(parent)) {}
    void SetText(const std::string& text) override
    {
        widget()->setText(ToQt(text));
        // The label names itself by its text, as a screen reader expects of static text.
        if (!explicitName_)
            widget()->setAccessibleName(ToQt(text));
    }
    void SetAccessibleName(const std::string& name) override
    {
        explicitName_ = !name.empty();
        widget()->setAccessibleName(explicitName_ ? ToQt(name) : widget()->text());
    }
    void SetFocusControl(backend::WinControlPeer* control) override
    {
        widget()->setBuddy(control != nullptr ? WidgetOf(*control) : nullptr);
    }

private:
    bool explicitName_ = false;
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
