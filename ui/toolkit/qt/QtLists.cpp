// Editable drop-down lists. Qt's own completion and index tracking are off: the front decides
// which entry is selected, and this peer keeps QComboBox's current index equal to it. Typed
// characters and Backspace go to the front first; every other edit is reported after the fact.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "ui/toolkit/qt/QtControls.h"
#include "ui/toolkit/qt/QtPeer.h"
#include "ui/toolkit/qt/QtStyle.h"

namespace toolkit::qt {

namespace {

// Rows of the list's item height in the opened drop-down part.
class ItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), backend::ListItemHeight};
    }
};

class ComboBoxWidget : public QComboBox {
public:
    ComboBoxWidget(QWidget* parent, backend::ComboBoxEvents& events) : QComboBox(parent), events_(events)
    {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        setDuplicatesEnabled(true);
        setItemDelegate(new ItemDelegate(this));
        setMaxVisibleItems(backend::DropDownCount);
        // Qt would look the edit text up among the entries when editing ends (Enter, leaving the
        // list) and select what it finds: the list selects only by the layer's rules.
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        // A pick in the drop-down part, a step with the arrows or the wheel.
        connect(this, &QComboBox::activated, this, [this](int index) {
            if (!applying_)
                events_.SelectedByUser(index);
        });
        // Every other edit by the user (Qt never reports its own setText here).
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (!applying_) {
                const TEditState after = EditStateOf(*lineEdit());
                Apply(events_.TextEdited(after), after);
            }
        });
    }

    // A closed drop-down part holds no focused entry for a screen reader: Qt's accessible list
    // entries report the view's current entry as focused, open or not. Qt reads the picked entry
    // from the view after hiding it, so the entry is let go once that is done.
    void hidePopup() override
    {
        QComboBox::hidePopup();
        QMetaObject::invokeMethod(this, [this] {
            if (!view()->isVisible())
                view()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }, Qt::QueuedConnection);
    }

    // Shows the front's choice without reporting it back.
    void Apply(int index, const TEditState& shown)
    {
        applying_ = true;
        if (currentIndex() != index)
            setCurrentIndex(index);
        ApplyEditState(*lineEdit(), shown);
        applying_ = false;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Qt would look the text up among the entries and select it: the list does not.
            if (view()->isVisible())
                QComboBox::keyPressEvent(event);
            else
                event->ignore();
            return;
        case Qt::Key_Backspace:
            // Completion answers the keystroke that types Backspace; Ctrl+Backspace stays Qt's.
            if (ControlCharacterOf(KeyInputOf(*event)) == '\b') {
                ApplyAnswer(events_.BackspaceTyped(EditStateOf(*lineEdit())));
                event->accept();
                return;
            }
            break;
        default:
            if (std::optional<char> key = TypedAnsiKey(*event); key && IsPrintableAnsi(*key)) {
                TComboAnswer answer = events_.CharTyped(FromQt(AnsiToQt(*key)), EditStateOf(*lineEdit()));
                if (answer.Consumed) {
                    ApplyAnswer(answer);
                    event->accept();
                    return;
                }
                if (*key == '?' && event->text() != QStringLiteral("?")) {
                    lineEdit()->insert(QStringLiteral("?")); // a character the code page lacks
                    event->accept();
                    return;
                }
            }
            break;
        }
        QComboBox::keyPressEvent(event);
    }

    // The wheel steps only the list that has the focus: passing over another one with the pointer
    // never changes a dimension unseen.
    void wheelEvent(QWheelEvent* event) override
    {
        if (hasFocus() || lineEdit()->hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore();
    }

private:
    void ApplyAnswer(const TComboAnswer& answer)
    {
        if (answer.Consumed)
            Apply(answer.Index, answer.Shown);
    }

    backend::ComboBoxEvents& events_;
    bool applying_ = false;
};

// What a screen reader is told of a list: Qt on Linux names an editable list by its shown text;
// ours is named by its caption (the accessible name the layout gives it), with the shown text as its
// value. Its children are those of Qt's own: the drop-down part and the edit part.
class ComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(ComboBoxWidget* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return list()->accessibleName();
        case QAccessible::Value:
            return list()->lineEdit()->text();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        if (child->object() == list()->view())
            return 0;
        return child->object() == list()->lineEdit() ? 1 : -1;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            list()->view()->isVisible() ? list()->hidePopup() : list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ComboBoxWidget* list() const { return static_cast<ComboBoxWidget*>(widget()); }
};

QAccessibleInterface* ComboBoxAccessibleFactory(const QString&, QObject* object)
{
    if (auto* list = dynamic_cast<ComboBoxWidget*>(object))
        return new ComboBoxAccessible(list);
    return nullptr;
}

class ComboBoxPeer final : public QtWinPeer<backend::ComboBoxPeer, ComboBoxWidget> {
public:
    ComboBoxPeer(QWidget* parent, backend::ComboBoxEvents& events) : QtWinPeer(new ComboBoxWidget(parent, events))
    {
        static const bool installed = (QAccessible::installFactory(&ComboBoxAccessibleFactory), true);
        (void)installed;
    }

    void SetText(const std::string& text) override { widget()->lineEdit()->setText(ToQt(text)); }
    void SetItems(const std::vector<std::string>& items) override
    {
        QStringList entries;
        for (const std::string& item : items)
            entries.append(ToQt(item));
        TEditState shown = EditState();
        int index = widget()->currentIndex();
        widget()->clear();
        widget()->addItems(entries);
        widget()->Apply(index < widget()->count() ? index : -1, shown);
    }
    void SetSelection(int index, const TEditState& shown) override { widget()->Apply(index, shown); }
    TEditState EditState() const override { return EditStateOf(*widget()->lineEdit()); }
};

} // namespace

std::unique_ptr<backend::ComboBoxPeer> CreateComboBoxPeer(backend::WinControlPeer& parent,
                                                          backend::ComboBoxEvents& events)
{
    return std::make_unique<ComboBoxPeer>(WidgetOf(parent), events);
}

} // namespace toolkit::qt
