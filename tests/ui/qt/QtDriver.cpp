/*
 * Turns a scenario's clicks, keys, drops and menu choices into Qt events or direct widget calls,
 * and reads the results back from the native widgets. Boxes are handled on the side: an event
 * filter on the application notices a dialog being shown, records its kind, title and text, and
 * queues an answer that runs inside the box's own loop. A call that opens a modal box therefore
 * returns only once the box has been answered. What to answer comes from the base class at that
 * moment, so a scenario has to state it before the action that opens the box.
 */
#include "tests/ui/qt/QtDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>

#include "tests/ui/qt/Form1Driver.h"
#include "tests/ui/driver/WindowDriver.h"
#include "ui/toolkit/qt/QtConvert.h"

namespace form1test {

using windowtest::TKey;
using windowtest::TModifiers;

namespace {

Qt::KeyboardModifiers QtModifiers(TModifiers modifiers)
{
    Qt::KeyboardModifiers qt = Qt::NoModifier;
    if ((modifiers & windowtest::Shift) != 0)
        qt |= Qt::ShiftModifier;
    if ((modifiers & windowtest::Ctrl) != 0)
        qt |= Qt::ControlModifier;
    if ((modifiers & windowtest::Alt) != 0)
        qt |= Qt::AltModifier;
    return qt;
}

// The key as Qt on X11 reports it: its code and the text it types.
std::pair<Qt::Key, QString> QtKey(TKey key, TModifiers modifiers)
{
    const bool ctrl = (modifiers & windowtest::Ctrl) != 0;
    switch (key) {
    case TKey::Backspace: return {Qt::Key_Backspace, QStringLiteral("\b")};
    // Qt reports Shift+Tab as a key of its own that types nothing, so a plain Tab with the Shift
    // modifier would not match what a keyboard sends.
    case TKey::Tab: return (modifiers & windowtest::Shift) != 0 ? std::pair{Qt::Key_Backtab, QString()}
                                                                 : std::pair{Qt::Key_Tab, QStringLiteral("\t")};
    case TKey::Enter: return {Qt::Key_Return, ctrl ? QStringLiteral("\n") : QStringLiteral("\r")};
    case TKey::Escape: return {Qt::Key_Escape, QStringLiteral("\x1b")};
    case TKey::Space: return {Qt::Key_Space, QStringLiteral(" ")};
    case TKey::End: return {Qt::Key_End, {}};
    case TKey::Home: return {Qt::Key_Home, {}};
    case TKey::Left: return {Qt::Key_Left, {}};
    case TKey::Up: return {Qt::Key_Up, {}};
    case TKey::Right: return {Qt::Key_Right, {}};
    case TKey::Down: return {Qt::Key_Down, {}};
    case TKey::Delete: return {Qt::Key_Delete, QStringLiteral("\x7f")};
    case TKey::F4: return {Qt::Key_F4, {}};
    case TKey::PageUp: return {Qt::Key_PageUp, {}};
    case TKey::PageDown: return {Qt::Key_PageDown, {}};
    case TKey::Insert: return {Qt::Key_Insert, {}};
    case TKey::Menu: return {Qt::Key_Menu, {}};
    case TKey::F10: return {Qt::Key_F10, {}};
    }
    // The keys left over are letters, whose values are their capital codes, the same as Qt's key
    // codes. V is 86: alone it types "v", with Ctrl the character 86 - 65 + 1 = 22, and with Alt
    // no text, so a field inserts nothing.
    const int letter = static_cast<int>(key);
    const QChar typed = ctrl ? QChar(letter - 'A' + 1) : QChar(letter).toLower();
    return {static_cast<Qt::Key>(letter), (modifiers & windowtest::Alt) != 0 ? QString() : QString(typed)};
}

QLineEdit* LineEditOf(const toolkit::TWinControl& control)
{
    // Null when the control is neither a field nor a list with an edit part. Text relies on that
    // to go on to the window title, while SelectAll and EditState need a control that has one.
    QWidget* widget = WidgetOf(&control);
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
}

// What a screen reader would read out of a box, its button aside.
std::string BoxText(const QDialog& dialog)
{
    // A message box is asked for its text directly, because its child widgets also include labels
    // that are not the message.
    if (const auto* message = qobject_cast<const QMessageBox*>(&dialog))
        return message->text().toStdString();
    QString text;
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        // Labels give their text and other widgets their accessible name. The pieces are joined
        // without a separator, in the order findChildren returns them.
        if (qobject_cast<const QAbstractButton*>(child) == nullptr) {
            const auto* label = qobject_cast<const QLabel*>(child);
            text += label != nullptr ? label->text() : child->accessibleName();
        }
    }
    return text.toStdString();
}

// The offscreen platform says at every box what it cannot do; thousands of steps need no such lines.
void QuietAboutThePlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    // An installed handler replaces Qt's own output, so every other message has to be printed here
    // or it would be lost.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

QtDriver::QtDriver()
{
    // Installed before the program starts, so that messages from the start-up pass through it too.
    // The event filter has to wait until after it, when there is an application to hold it.
    qInstallMessageHandler(QuietAboutThePlatform);
    StartProgram();
    qApp->installEventFilter(this);
}

QtDriver::~QtDriver()
{
    // Taken off first, so that nothing shown or destroyed while the program stops reaches a driver
    // that is going away.
    qApp->removeEventFilter(this);
    StopProgram();
}

bool QtDriver::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<QDialog*>(watched);
    // The filter sees the events of every object in the application. Only a dialog that is a
    // window of its own counts as a box.
    if (event->type() == QEvent::Show && dialog != nullptr && dialog->isWindow()) {
        // The kind follows from the widget: a message box with the question icon is a question,
        // any other message box an error, and a plain dialog information. A file dialog also falls
        // under information, but its record is not used.
        const auto* message = qobject_cast<QMessageBox*>(dialog);
        const bool question = message != nullptr && message->icon() == QMessageBox::Question;
        const bool error = message != nullptr && !question;
        windowtest::TSeenBox seen{question ? windowtest::TBoxKind::Question
                                  : error  ? windowtest::TBoxKind::Error
                                           : windowtest::TBoxKind::Information,
                                  dialog->windowTitle().toStdString(), BoxText(*dialog), 0};
        const bool files = qobject_cast<QFileDialog*>(dialog) != nullptr;
        // Once the box's own loop runs, as a user's answer would come.
        QPointer<QDialog> box(dialog);
        // The dialog is the timer's context, so the answer is dropped if the dialog is destroyed
        // first. The record is copied, since this call has returned by the time the timer fires.
        QTimer::singleShot(0, dialog, [this, box, seen, question, files] {
            if (!box)
                return;
            if (files)
                ChooseFile(box);
            else if (question)
                AnswerQuestion(box, seen);
            else
                Answer(box, seen);
        });
    }
    // The event is only observed; returning true would keep the dialog from handling its own show
    // event.
    return false;
}

void QtDriver::Answer(QDialog* box, windowtest::TSeenBox seen)
{
    // A key can close the box and even delete it, so the guarded pointer is checked before each
    // further use.
    QPointer<QDialog> open(box);
    const std::vector<windowtest::TKeyStroke> keys = TakeAnswer();
    // Recorded first: a key may open another box over this one (the clipboard's failure).
    const std::size_t noted = Seen(seen);
    int pressed = 0;
    for (const windowtest::TKeyStroke& key : keys) {
        if (!open || !open->isVisible())
            break;
        // Looked up again for each key, because the one before, such as Tab, may have moved the
        // focus.
        QWidget* target = open->focusWidget() != nullptr ? open->focusWidget() : open.data();
        const auto [code, text] = QtKey(key.Key, key.Modifiers);
        QTest::sendKeyEvent(QTest::Click, target, code, text, QtModifiers(key.Modifiers));
        ++pressed;
    }
    // The number of keys it took to close the box: 2 if the second of three closed it, the third
    // then being left unsent. It is 0 if no keys were given and the button closes the box, and -1
    // if all were pressed and it still stood open.
    int closedAfter = pressed;
    if (open && open->isVisible()) {
        closedAfter = keys.empty() ? 0 : -1;
        if (auto* message = qobject_cast<QMessageBox*>(open.data()))
            message->button(QMessageBox::Ok)->click();
        else if (auto* ok = open->findChild<QPushButton*>())
            ok->click();
    }
    Closed(noted, closedAfter);
}

// Yes and No on their buttons, Cancel with Escape, as a user at the keyboard would.
void QtDriver::AnswerQuestion(QDialog* box, windowtest::TSeenBox seen)
{
    const toolkit::backend::TAnswer answer = Asked(std::move(seen));
    if (answer == toolkit::backend::TAnswer::Cancel) {
        QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
        return;
    }
    // Compared with the whole button text, so these must stay equal to the question's captions;
    // even a mnemonic "&" in one would break the match.
    const QString caption = answer == toolkit::backend::TAnswer::Yes ? QStringLiteral("Да") : QStringLiteral("Нет");
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
        if (button->text() == caption) {
            button->click();
            return;
        }
    // No button has the caption. Without this the box would stay open and its loop would hold up
    // the test for good.
    box->reject();
}

// The name typed into the dialog's name field and accepted, or the dialog cancelled.
void QtDriver::ChooseFile(QDialog* dialog)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    const std::optional<std::string> path = TakeChosenFile();
    if (!path) {
        files->reject();
        return;
    }
    // Named within the scenario's folder, as a user types a name where the dialog stands.
    const std::string folder = Folder() + "/";
    // The folder comes first, because the name selected next is relative to it: with the folder
    // "/t/a", "/t/a/x.txt" is entered as "x.txt". A path outside the folder is entered whole.
    files->setDirectory(QString::fromStdString(Folder()));
    files->selectFile(QString::fromStdString(path->starts_with(folder) ? path->substr(folder.size()) : *path));
    // QFileDialog keeps its accept to itself; through QDialog it reads the name field as a click on its button would.
    static_cast<QDialog*>(files)->accept();
}

void QtDriver::DropFiles(const toolkit::TForm& form, const std::vector<std::string>& paths)
{
    QWidget* window = WidgetOf(&form);
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
    data.setUrls(urls);
    const QPointF middle(window->width() / 2.0, window->height() / 2.0);
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // A form that refuses the drag gets no drop, as with a real one. Both events only point to the
    // data, which outlives them here because sendEvent returns after delivery.
    if (!enter.isAccepted())
        return;
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    // The form opens the files once the drop is over.
    QCoreApplication::processEvents();
}

void QtDriver::Click(const toolkit::TControl& control) { form1test::Click(&control); }

void QtDriver::Type(std::string_view characters) { form1test::Type(QString::fromUtf8(characters.data(), static_cast<qsizetype>(characters.size()))); }

void QtDriver::Press(TKey key, TModifiers modifiers)
{
    // Alt+F4 is the window manager's, which the offscreen platform lacks: it asks the window to close.
    if (key == TKey::F4 && modifiers == windowtest::Alt) {
        // Only for Alt alone; F4 with other modifiers goes on to the focused widget as a key.
        form1test::CloseForegroundWindow();
        return;
    }
    const auto [code, text] = QtKey(key, modifiers);
    Key(code, text, QtModifiers(modifiers));
}

void QtDriver::Pick(const toolkit::TComboBox& list, int index) { form1test::Pick(const_cast<toolkit::TComboBox*>(&list), index); }

void QtDriver::SelectAll(const toolkit::TWinControl& control)
{
    ActIn(&control);
    QLineEdit* field = LineEditOf(control);
    // With the mouse as the reason the field does not select its text by itself, as it does when
    // reached by Tab, so the selection comes from the call below alone.
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
}

// The focused field, or the focused list's edit part; null for none.
static QLineEdit* FocusedLineEdit()
{
    // An editable list holds the focus itself on behalf of its edit part, so a plain cast to
    // QLineEdit would miss it.
    QWidget* focus = QApplication::focusWidget();
    if (auto* list = qobject_cast<QComboBox*>(focus))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(focus);
}

// The line edit's own slots, which its context menu calls.
void QtDriver::Paste()
{
    if (QLineEdit* field = FocusedLineEdit())
        field->paste();
}

void QtDriver::Cut()
{
    if (QLineEdit* field = FocusedLineEdit())
        field->cut();
}

std::string QtDriver::Tooltip(const toolkit::TControl& control) { return WidgetOf(&control)->toolTip().toStdString(); }

int QtDriver::SelectedIndex(const toolkit::TComboBox& list)
{
    // Read from the native list, not from the toolkit's record of it, so a test can notice when
    // the two differ. It is -1 when nothing is selected.
    return qobject_cast<QComboBox*>(WidgetOf(&list))->currentIndex();
}

std::string QtDriver::Text(const toolkit::TControl& control)
{
    QWidget* widget = WidgetOf(&control);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().toStdString();
    if (auto* field = LineEditOf(static_cast<const toolkit::TWinControl&>(control)))
        return field->text().toStdString();
    return widget->windowTitle().toStdString();
}

toolkit::TEditState QtDriver::EditState(const toolkit::TWinControl& control)
{
    return toolkit::qt::EditStateOf(*LineEditOf(control));
}

// True for an open popup menu as well, since Qt has one active popup for menus and lists alike.
bool QtDriver::DropDownOpen() { return QApplication::activePopupWidget() != nullptr; }

std::string QtDriver::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtDriver::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

bool QtDriver::HasFocus(const toolkit::TWinControl& control) { return form1test::HasFocus(&control); }

void QtDriver::RightClick(const toolkit::TControl& control)
{
    ActIn(&control);
    QWidget* widget = WidgetOf(&control);
    const QPoint middle = widget->rect().center();
    // As a right click delivers it: to the control, and on to its parents while none takes it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &event);
}

namespace {
// Null when no popup is open and also when the open one is a list's drop-down.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
} // namespace

std::vector<std::string> QtDriver::MenuItems()
{
    std::vector<std::string> items;
    if (QMenu* menu = OpenMenu())
        for (const QAction* action : menu->actions())
            items.push_back(action->text().toStdString());
    return items;
}

void QtDriver::ChooseMenuItem(const std::string& caption)
{
    QMenu* menu = OpenMenu();
    if (menu == nullptr)
        throw std::logic_error("no popup menu is open");
    for (QAction* action : menu->actions())
        if (action->text().toStdString() == caption) {
            // Hidden before the action runs: trigger returns only after its handlers, and one that
            // opens a box would otherwise run the box's loop with the menu still open above it.
            menu->hide();
            action->trigger();
            FrontAsShown();
            return;
        }
    throw std::logic_error("the menu has no item " + caption);
}

void QtDriver::Settle()
{
    if (QMenu* menu = OpenMenu())
        menu->hide();
    // No window of a test in front: the window manager's own choice, Form1 with the order window hidden.
    BringToFront(nullptr);
    QWidget* window = WidgetOf(Form1);
    window->activateWindow();
    // Activation arrives as a later event, so it is waited for. Going on without it would send the
    // keys that follow to no window, hence the abort.
    if (!QTest::qWaitForWindowActive(window))
        qFatal("Form1 did not become active");
}

} // namespace form1test

std::unique_ptr<windowtest::TWindowDriver> windowtest::StartForm1()
{
    return std::make_unique<form1test::QtDriver>();
}
