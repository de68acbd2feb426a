#include "tests/ui/qt/Form1Driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "ui/Frame.h"

namespace form1test {

TBoxCloser::TBoxCloser() { qApp->installEventFilter(this); }

TBoxCloser::~TBoxCloser() { qApp->removeEventFilter(this); }

bool TBoxCloser::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() != QEvent::Show || dialog == nullptr || !dialog->isWindow()) {
        return false;
    }
    TBox box{dialog->windowTitle(), {}};
    if (auto* message = qobject_cast<QMessageBox*>(dialog)) {
        box.Text = message->text();
    } else {
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            box.Text += label->text();
        }
    }
    Boxes.push_back(box);
    // Closed once its own loop runs, as a user's OK would.
    QTimer::singleShot(0, dialog, [dialog] { dialog->done(QDialog::Accepted); });
    return false;
}

void StartProgram()
{
    static std::unique_ptr<ui::TFrame> frame;
    if (frame) {
        return;
    }
    frame = std::make_unique<ui::TFrame>();
    ui::Application->CreateForm(Form1);
    Form1->Show();
    QWidget* window = WidgetOf(Form1);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qFatal("Form1 did not become active");
    }
}

QWidget* WidgetOf(const toolkit::TControl* control)
{
    return static_cast<QWidget*>(control->Peer()->NativeHandle());
}

bool HasFocus(const toolkit::TControl* control)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* widget = WidgetOf(control);
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

toolkit::TWinControl* FocusedControl()
{
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
        auto* control = dynamic_cast<toolkit::TWinControl*>(Form1->Components(i));
        if (control != nullptr && control->TabStop() && HasFocus(control)) {
            return control;
        }
    }
    return nullptr;
}

void Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, text, modifiers);
}

void Type(const QString& text)
{
    for (const QChar character : text) {
        // Qt's key code of a character key is the code of its capital.
        Key(static_cast<Qt::Key>(character.toUpper().unicode()), QString(character));
    }
}

void Backspace() { Key(Qt::Key_Backspace, QStringLiteral("\b")); }
void Delete() { Key(Qt::Key_Delete, QStringLiteral("\x7f")); }
void Tab() { Key(Qt::Key_Tab, QStringLiteral("\t")); }
void BackTab() { Key(Qt::Key_Backtab, QString(), Qt::ShiftModifier); }

void Click(const toolkit::TControl* control)
{
    QWidget* widget = WidgetOf(control);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void TabTo(const toolkit::TControl* control)
{
    for (int i = 0; i < 30 && !HasFocus(control); ++i) {
        Tab();
    }
    if (!HasFocus(control)) {
        qFatal("Tab never reached %s", control->Name().c_str());
    }
}

void Pick(toolkit::TComboBox* list, int index)
{
    auto* combo = static_cast<QComboBox*>(WidgetOf(list));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex entry = view->model()->index(index, combo->modelColumn(), view->rootIndex());
    view->scrollTo(entry);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(entry).center());
}

QString EditText(const toolkit::TComboBox* list)
{
    return static_cast<QComboBox*>(WidgetOf(list))->lineEdit()->text();
}

QString SelectedText(const toolkit::TComboBox* list)
{
    return static_cast<QComboBox*>(WidgetOf(list))->lineEdit()->selectedText();
}

void ResetForm1()
{
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
        toolkit::TComponent* component = Form1->Components(i);
        if (auto* list = dynamic_cast<toolkit::TComboBox*>(component)) {
            list->SetItemIndex(0);
        } else if (auto* field = dynamic_cast<toolkit::TEdit*>(component)) {
            field->SetText("1");
        }
    }
    for (toolkit::TLabel* result : {Form1->Label5, Form1->Label12, Form1->Label17}) {
        result->SetCaption("");
    }
    Form1->ComboBox1->SetFocus();
}

} // namespace form1test
