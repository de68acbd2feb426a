// Controls that take no input: the captioned frame and the label.

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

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

class GroupBoxWidget : public QGroupBox {
public:
    explicit GroupBoxWidget(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!NeedsDrawnBold(font())) {
            QGroupBox::paintEvent(event);
            return;
        }
        // The style draws the frame; the caption is drawn over it with the made-up bold.
        QPainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        option.subControls &= ~QStyle::SC_GroupBoxLabel;
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
        QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        DrawBoldText(painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
    }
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
