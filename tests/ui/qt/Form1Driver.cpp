#include "tests/ui/qt/Form1Driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <QWindow>

#include <memory>

#include "ui/app/Frame.h"
#include "ui/app/Unit2.h"

namespace form1test {

namespace {
std::unique_ptr<ui::TFrame> Frame;
// The window the user works in: Form1 unless a test brought another to the front, or the order
// window while it is shown (it comes up in front of the main window).
QPointer<QWidget> Foreground;

QWidget* ForegroundWindow()
{
    if (Foreground)
        return Foreground.data();
    if (Form2 != nullptr && Form2->Peer() != nullptr && WidgetOf(Form2)->isVisible())
        return WidgetOf(Form2);
    return WidgetOf(Form1);
}
} // namespace

void StartProgram()
{
    // The frame comes first: the next line already works through ui::Application.
    Frame = std::make_unique<ui::TFrame>();
    ui::Application->CreateForm(Form1);
    Form1->Show();
    QWidget* window = WidgetOf(Form1);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qFatal("Form1 did not become active");
    }
}

void StopProgram()
{
    Frame.reset();
    Form1 = nullptr;
}

QWidget* WidgetOf(const toolkit::TControl* control)
{
    return static_cast<QWidget*>(control->Peer()->NativeHandle());
}

// The offscreen platform has no window manager: when a box or a drop-down part has closed, no
// window is active, where a window manager would give the activation back to the main window.
static void ActivateLikeAWindowManager()
{
    QWidget* window = ForegroundWindow();
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeWindow() == window) {
        return;
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qFatal("%s did not become active again", qPrintable(window->objectName()));
    }
}

void BringToFront(QWidget* window)
{
    Foreground = window;
    ActivateLikeAWindowManager();
}

void CloseForegroundWindow()
{
    ForegroundWindow()->close();
    Foreground = nullptr;
}

void ActIn(const toolkit::TControl* control)
{
    QWidget* window = WidgetOf(control)->window();
    if (window != ForegroundWindow())
        BringToFront(window);
}

void FrontAsShown()
{
    Foreground = nullptr;
}

// Not a pure query: it may activate the main window first. The ancestor test covers composite
// widgets, where Qt gives the focus to an inner child.
bool HasFocus(const toolkit::TControl* control)
{
    ActivateLikeAWindowManager();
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
    ActivateLikeAWindowManager();
    QWidget* popup = QApplication::activePopupWidget();
    QWindow* window = (popup != nullptr ? popup : ForegroundWindow())->windowHandle();
    QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
}

void Type(const QString& text)
{
    // Works per UTF-16 unit: 'a' is sent with the code of 'A' and the text "a".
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
    ActIn(control);
    ActivateLikeAWindowManager();
    QWidget* widget = WidgetOf(control);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Sends no Tab if the control already has the focus; the bound of 30 ends the loop when focus
// never arrives.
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
    ActIn(list);
    ActivateLikeAWindowManager();
    auto* combo = static_cast<QComboBox*>(WidgetOf(list));
    // A press on the arrow focuses the list and opens its drop-down part.
    QTest::mousePress(combo, Qt::LeftButton, Qt::NoModifier, QPoint(combo->width() - 6, combo->height() / 2));
    QAbstractItemView* view = combo->view();
    if (!view->isVisible()) {
        qFatal("the drop-down part of %s did not open", list->Name().c_str());
    }
    const QModelIndex entry = view->model()->index(index, combo->modelColumn(), view->rootIndex());
    view->scrollTo(entry);
    const QPoint target = view->visualRect(entry).center();
    QTest::mouseRelease(combo, Qt::LeftButton, Qt::NoModifier, QPoint(combo->width() - 6, combo->height() / 2));
    // The pointer travels to the entry (a drop-down ignores a release right after it opened
    // unless the pointer has moved).
    QTest::mouseMove(view->viewport(), target + QPoint(0, 12));
    QTest::mouseMove(view->viewport(), target);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, target);
    if (view->isVisible()) {
        qFatal("the drop-down part of %s stayed open", list->Name().c_str());
    }
}

// Needs an editable combo box, as lineEdit() is null for any other.
QString EditText(const toolkit::TComboBox* list)
{
    return static_cast<QComboBox*>(WidgetOf(list))->lineEdit()->text();
}

QString SelectedText(const toolkit::TComboBox* list)
{
    return static_cast<QComboBox*>(WidgetOf(list))->lineEdit()->selectedText();
}

} // namespace form1test
