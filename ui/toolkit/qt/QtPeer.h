#pragma once
// What every Qt peer does alike: it owns one widget and forwards the common properties to it.
// The widget is held through QPointer: Qt may delete it with its parent first.

#include <QPointer>
#include <QWidget>

#include "ui/toolkit/Peers.h"
#include "ui/toolkit/qt/QtConvert.h"

namespace toolkit::qt {

template <class Interface, class Widget>
class QtPeer : public Interface {
public:
    explicit QtPeer(Widget* widget) : widget_(widget) {}
    ~QtPeer() override { delete widget_.data(); }

    void SetBounds(const TRect& bounds) override { widget_->setGeometry(ToQt(bounds)); }
    void SetFont(const TFont& font) override { widget_->setFont(ToQt(font)); }
    void SetVisible(bool visible) override { widget_->setVisible(visible); }
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void SetAccessibleName(const std::string& name) override { widget_->setAccessibleName(ToQt(name)); }
    void SetAccessibleDescription(const std::string& description) override
    {
        widget_->setAccessibleDescription(ToQt(description));
    }
    void* NativeHandle() const override { return static_cast<QWidget*>(widget_.data()); }

    Widget* widget() const { return widget_.data(); }

private:
    QPointer<Widget> widget_;
};

// A peer that can take the focus: a tab stop takes it by Tab and by click, any other by click.
template <class Interface, class Widget>
class QtWinPeer : public QtPeer<Interface, Widget> {
public:
    using QtPeer<Interface, Widget>::QtPeer;

    void SetTabStop(bool tabStop) override
    {
        if (this->widget()->focusPolicy() != Qt::NoFocus)
            this->widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    void SetFocus() override { this->widget()->setFocus(Qt::OtherFocusReason); }
    bool Focused() const override { return this->widget()->hasFocus(); }
};

// The QWidget a peer of this backend stands for.
inline QWidget* WidgetOf(const backend::ControlPeer& peer)
{
    return static_cast<QWidget*>(peer.NativeHandle());
}

} // namespace toolkit::qt
