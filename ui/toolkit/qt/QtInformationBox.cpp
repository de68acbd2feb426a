// The information box: our own dialog, laid out by InformationBoxLayout.h.

#include <QAccessible>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "ui/toolkit/rules/InformationBoxLayout.h"
#include "ui/toolkit/qt/QtBackend.h"
#include "ui/toolkit/qt/QtConvert.h"

namespace toolkit::qt {

namespace {

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

// The message: word-wrapped at word boundaries with tabs expanded, measured and drawn alike. A
// label, so that a screen reader finds it as the box's static text and reads it when the box opens.
class MessageText : public QLabel {
public:
    MessageText(QWidget* parent, const QString& text) : QLabel(parent), text_(text)
    {
        setTextFormat(Qt::PlainText);
        setText(text);
    }

    QSize Measure(int wrapWidth) const
    {
        QFontMetrics metrics(font());
        return metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), TextFlags, text_).size();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), TextFlags, text_);
    }

private:
    QString text_;
};

TDialogUnits DialogUnitsOf(const QFont& font)
{
    QFontMetrics metrics(font);
    // The average width of the Latin letters, as a system dialog measures its font.
    int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

class InformationBox : public QDialog {
public:
    InformationBox(QWidget* owner, const backend::InformationBoxRequest& request, const QFont& font)
        : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
          copyRequested_(request.CopyRequested)
    {
        setWindowTitle(ToQt(request.Caption));
        // The program's icon, as every window of it has: window managers draw some icon in every
        // caption bar, and a blank one shows as a black square.
        setFont(font);
        setSizeGripEnabled(false);

        text_ = new MessageText(this, ToQt(request.Text));
        button_ = new QPushButton(ToQt(std::string(InformationBoxButtonCaption)), this);
        button_->setDefault(true);
        button_->setAutoDefault(true);
        button_->installEventFilter(this);
        connect(button_, &QPushButton::clicked, this, &QDialog::accept);

        const QScreen* primary = QGuiApplication::primaryScreen();
        const TRect primaryArea = primary != nullptr ? FromQt(primary->geometry()) : TRect{0, 0, 1024, 768};
        QSize wrapped = text_->Measure(InformationBoxWrapWidth(primaryArea));
        TInformationBoxLayout layout = LayOutInformationBox({wrapped.width(), wrapped.height()}, DialogUnitsOf(font));
        text_->setGeometry(ToQt(layout.Text));
        button_->setGeometry(ToQt(layout.Button));
        setFixedSize(layout.Client.Width, layout.Client.Height);

        // Centred on the monitor of the program's active window, else the primary one.
        const QScreen* screen = owner != nullptr && owner->screen() != nullptr ? owner->screen() : primary;
        monitor_ = screen != nullptr ? FromQt(screen->geometry()) : primaryArea;
        Centre(layout.Client);
        button_->setFocus(Qt::OtherFocusReason);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // Now the frame round the client area is known: centre the whole window.
        QDialog::showEvent(event);
        Centre({frameGeometry().width(), frameGeometry().height()});
        // As the error box does: a screen reader reads out a box that announces itself.
        QAccessibleEvent opened(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&opened);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == button_ && event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event)))
            return true;
        return QDialog::eventFilter(watched, event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (!HandleKey(*event))
            QDialog::keyPressEvent(event);
    }

private:
    // What the box does with a key is the key rules' (BoxKeyAction); Space stays the button's.
    bool HandleKey(QKeyEvent& event)
    {
        return AnswerBoxKey(KeyInputOf(event), [this] { accept(); }, copyRequested_);
    }

    void Centre(TSize outer)
    {
        TPoint topLeft = CentreOnMonitor(outer, monitor_);
        move(topLeft.X, topLeft.Y);
    }

    std::function<void()> copyRequested_;
    TRect monitor_;
    MessageText* text_ = nullptr;
    QPushButton* button_ = nullptr;
};

} // namespace

void QtBackend::ShowInformationBox(const backend::InformationBoxRequest& request)
{
    InformationBox box(BoxOwner(), request, ToQt(MessageBoxFont()));
    RunModal(box);
}

} // namespace toolkit::qt
