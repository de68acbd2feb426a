// The control layer on the Qt backend: the typed-character road of a field, the list's own
// selection rules driven by real keystrokes, buttons and labels, under the offscreen platform.

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui/qt/BoxTesting.h"
#include "ui/app/Frame.h"
#include "ui/toolkit/DialogFace.h"
#include "ui/toolkit/Toolkit.h"

namespace {

// The cast is unchecked, so the caller has to name the class the backend really made, such as
// QLineEdit for a field. The pointer is good only as long as that widget: after a control changes
// its parent, ask for it again.
template <class Widget>
Widget* Native(const toolkit::TControl& control)
{
    return static_cast<Widget*>(control.Peer()->NativeHandle());
}

// The index of an entry is its number less 10: 0 is "10", 5 is "15", 41 is "51" and 90 is "100",
// 91 entries in all. The expected indices in the tests below rest on this.
std::vector<std::string> Diameters()
{
    std::vector<std::string> entries;
    for (int d = 10; d <= 100; ++d)
        entries.push_back(std::to_string(d));
    return entries;
}

// Types text as a keyboard would, also characters beyond ASCII (which QTest::keyClicks refuses).
void Type(QWidget* widget, const QString& text)
{
    // Key code 0 leaves the text as the only carrier of the character, and each UTF-16 unit
    // becomes a press and release of its own.
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(0), QString(character), Qt::NoModifier);
}

} // namespace

// Each test gets a fresh form from init() and loses it in cleanup(), so no text, selection or
// handler carries over. Keystrokes go to the native Qt widgets; results are read from the toolkit
// controls, and often from the widgets too, to show that both sides agree.
class ControlsTest : public QObject {
    Q_OBJECT

    toolkit::TForm* form = nullptr;
    toolkit::TEdit* edit = nullptr;
    toolkit::TComboBox* list = nullptr;
    toolkit::TButton* button = nullptr;
    toolkit::TLabel* label = nullptr;
    std::vector<int> keys;                  // what OnKeyPress saw, as unsigned bytes
    std::function<void(char&)> answer;      // what it does with them

private slots:
    void init()
    {
        form = new toolkit::TForm(toolkit::Application);
        form->SetClientWidth(300);
        form->SetClientHeight(120);
        // The form is the owner of every control (constructor argument), while the frame is the
        // parent that shows them. cleanup() therefore deletes only the form.
        auto* frame = new toolkit::TGroupBox(form);
        frame->SetBounds(0, 0, 300, 120);
        frame->SetCaption("Frame");
        // Bold on purpose: controlsInsideABoldFrameKeepTheirOwnFont() needs a parent whose font
        // differs from that of its children.
        frame->SetFont({toolkit::DialogFaceName, -toolkit::DialogFaceCharacterHeight, true});
        frame->SetParent(form);
        list = new toolkit::TComboBox(form);
        list->SetBounds(8, 20, 100, 21);
        list->Items()->Assign(Diameters());
        list->SetItemIndex(0);
        list->SetTabOrder(0);
        list->SetParent(frame);
        edit = new toolkit::TEdit(form);
        edit->SetBounds(8, 50, 100, 21);
        edit->SetText("1");
        edit->SetTabOrder(1);
        edit->SetParent(frame);
        keys.clear();
        // The handler below calls this on every key, and calling an empty std::function throws, so
        // a test that sets no answer needs one that does nothing.
        answer = [](char&) {};
        edit->OnKeyPress = [this](toolkit::TObject*, char& key) {
            // Recorded before the answer can change it. Without the cast a byte such as 0xE6 would
            // be stored as -26 instead of 230 where char is signed.
            keys.push_back(static_cast<unsigned char>(key));
            answer(key);
        };
        button = new toolkit::TButton(form);
        button->SetBounds(120, 50, 80, 25);
        button->SetCaption("Вычислить");
        button->SetTabOrder(2);
        button->SetParent(frame);
        label = new toolkit::TLabel(form);
        // No size is given, since the label finds its own from its caption;
        // labelSizesItselfToItsText() expects the position 120,20 to stay.
        label->SetBounds(120, 20, 0, 0);
        label->SetParent(frame);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Native<QWidget>(*form)));
    }

    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    // The bytes are those of Windows-1251, where "ж" is 0xE6 and "Ё" is 0xA8; "ß" has no place
    // there and arrives as "?". The Ctrl rows carry no text, so their byte has to come from the
    // key: the letter's place in the alphabet, 1 for A, 22 for V, 26 for Z.
    void typedCharactersReachOnKeyPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("byte");
        QTest::newRow("digit") << int(Qt::Key_2) << 0 << "2" << int('2');
        QTest::newRow("Latin letter") << int(Qt::Key_A) << 0 << "a" << int('a');
        QTest::newRow("Cyrillic letter") << 0 << 0 << "ж" << 0xE6;
        QTest::newRow("Cyrillic capital Yo") << 0 << 0 << "Ё" << 0xA8;
        QTest::newRow("outside the code page") << 0 << 0 << "ß" << int('?');
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << "\x1b" << 27;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "" << 1;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << 22;
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "" << 26;
    }

    void typedCharactersReachOnKeyPress()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, byte);
        QLineEdit* field = Native<QLineEdit>(*edit);
        // Zero discards the character. With it, the text must stay "1" in every row, also for
        // Backspace and for Ctrl+V, whatever the clipboard holds.
        answer = [](char& k) { k = 0; };
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(keys, std::vector<int>{byte});
        QCOMPARE(edit->Text(), std::string("1")); // discarded, whatever it was
    }

    void keysWithoutCharacterNeverArrive()
    {
        QLineEdit* field = Native<QLineEdit>(*edit);
        edit->SetText("123");
        field->setCursorPosition(0);
        QTest::keyClick(field, Qt::Key_Delete); // Qt gives Delete the text "\x7f"
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Home);
        QVERIFY(keys.empty());
        // Delete at position 0 took the "1", so the key did its work although the handler was not
        // called.
        QCOMPARE(edit->Text(), std::string("23"));
    }

    void theFieldTakesWhatTheHandlerLeaves()
    {
        QLineEdit* field = Native<QLineEdit>(*edit);
        field->setCursorPosition(1);
        // From "1" with the cursor behind it: "2" passes, "x" is typed as "y", "-" is dropped,
        // Backspace (8) lies below "0" and is dropped, and "ж" turns into the Cyrillic "е", giving
        // "12yе". The test for 0xE6 must come before the digit range, which would discard that
        // byte.
        answer = [](char& k) {
            if (k == 'x')
                k = 'y';               // replaced: the new character is typed
            else if (k == '\xE6')
                k = '\xE5';            // 'ж' becomes 'е'
            else if (k < '0' || k > '9')
                k = 0;                 // discarded
        };
        QTest::keyClicks(field, "2x-");
        QTest::keyClick(field, Qt::Key_Backspace); // discarded too: Backspace deletes nothing
        Type(field, QStringLiteral("ж"));
        QCOMPARE(edit->Text(), std::string("12yе"));
    }

    void unchangedBackspaceKeepsItsEffect()
    {
        QLineEdit* field = Native<QLineEdit>(*edit);
        field->setCursorPosition(1);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(keys, std::vector<int>{8});
        QCOMPARE(edit->Text(), std::string());
    }

    void aFailingKeyHandlerDiscardsTheCharacterAndIsReported()
    {
        QLineEdit* field = Native<QLineEdit>(*edit);
        answer = [](char&) { throw std::runtime_error("broken filter"); };
        QString reported;
        // The key click does not return until the error box closes, so the box is read and
        // accepted from inside its own event loop. The text must be copied before accept().
        testing_boxes::ActOnBox([&] { QTest::keyClicks(field, "5"); }, [&](QDialog& box) {
            reported = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            box.accept();
        });
        QCOMPARE(reported, QStringLiteral("broken filter."));
        QCOMPARE(edit->Text(), std::string("1"));
    }

    void listCompletesAndBackspaceDeselects()
    {
        QComboBox* combo = Native<QComboBox>(*list);
        combo->setFocus();
        // With "10" selected, typing "1" replaces it and completes to the first match, "10",
        // leaving the added "0" selected. The "5" then overwrites that "0", which gives "15" at
        // index 5. Backspace leaves "1" and no entry, and does not complete again.
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo, Qt::Key_1);
        QCOMPARE(list->ItemIndex(), 0);
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("10"));
        QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral("0"));
        QTest::keyClick(combo, Qt::Key_5);
        QCOMPARE(list->ItemIndex(), 5);
        QCOMPARE(list->Text(), std::string("15"));
        QCOMPARE(combo->currentIndex(), 5);
        QTest::keyClick(combo, Qt::Key_Backspace);
        QCOMPARE(list->ItemIndex(), -1);
        QCOMPARE(list->Text(), std::string("1"));
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(!combo->view()->isVisible()); // typing never opens the drop-down part
    }

    void backspaceAtTheEndOf100LeavesNoEntry()
    {
        QComboBox* combo = Native<QComboBox>(*list);
        list->SetItemIndex(90);
        combo->setFocus();
        // Moves the cursor behind "100" without a selection, so that Backspace takes one character
        // only. The "10" that remains equals entry 0, yet the index must be -1.
        combo->lineEdit()->end(false);
        QTest::keyClick(combo, Qt::Key_Backspace);
        QCOMPARE(list->Text(), std::string("10"));
        QCOMPARE(list->ItemIndex(), -1);
        // Enter and leaving the list do not look the text up among the entries.
        QTest::keyClick(combo, Qt::Key_Return);
        Native<QLineEdit>(*edit)->setFocus();
        QCOMPARE(list->ItemIndex(), -1);
        QCOMPARE(combo->currentIndex(), -1);
    }

    void aCharacterThatBeginsNoEntryGoesIntoTheEditPartAndSelectsNone()
    {
        QComboBox* combo = Native<QComboBox>(*list);
        combo->setFocus();
        // Drops any selection, so the "x" is added to "10" instead of replacing it.
        combo->lineEdit()->end(false);
        QTest::keyClick(combo, Qt::Key_X);
        QCOMPARE(list->Text(), std::string("10x"));
        QCOMPARE(list->ItemIndex(), -1);
        QCOMPARE(combo->currentIndex(), -1);
    }

    void arrowsAndPicksSelect()
    {
        QComboBox* combo = Native<QComboBox>(*list);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(list->ItemIndex(), 1);
        QCOMPARE(list->Text(), std::string("11"));
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(list->ItemIndex(), 0);
        // Emitting the signal stands in for the mouse, so the drop-down part need not open.
        emit combo->activated(41); // a pick in the drop-down part
        QCOMPARE(list->ItemIndex(), 41);
        QCOMPARE(list->Text(), std::string("51"));
        QCOMPARE(combo->maxVisibleItems(), 8);
        QCOMPARE(combo->view()->sizeHintForRow(0), 13);
    }

    void programSelectionShowsTheEntry()
    {
        list->SetItemIndex(-1);
        QCOMPARE(list->Text(), std::string());
        list->SetItemIndex(3);
        QCOMPARE(Native<QComboBox>(*list)->currentText(), QStringLiteral("13"));
        QCOMPARE(list->Items()->Strings(list->ItemIndex()), std::string("13"));
    }

    void enterPressesTheFocusedButton()
    {
        int clicks = 0;
        // A failed QCOMPARE returns from this lambda only, before the count, so a wrong sender
        // also shows up in the number of clicks.
        button->OnClick = [&](toolkit::TObject* sender) {
            QCOMPARE(sender, static_cast<toolkit::TObject*>(button));
            ++clicks;
        };
        QPushButton* native = Native<QPushButton>(*button);
        native->setFocus();
        // Qt's push button answers Space by itself, but Return only when it is a default or
        // auto-default button, so both keys are tried.
        QTest::keyClick(native, Qt::Key_Return);
        QTest::keyClick(native, Qt::Key_Space);
        QTest::mouseClick(native, Qt::LeftButton);
        QCOMPARE(clicks, 3);
        QCOMPARE(native->text(), QStringLiteral("Вычислить"));
    }

    void labelSizesItselfToItsText()
    {
        label->SetFont({toolkit::DialogFaceName, -toolkit::DialogFaceCharacterHeight, false});
        label->SetCaption("Ширина в миллиметрах:");
        QCOMPARE(label->Height(), 13);
        QCOMPARE(label->Width(), 122); // the design width with the metric-compatible face
        QCOMPARE(Native<QLabel>(*label)->geometry(), QRect(120, 20, 122, 13));
        label->SetCaption("");
        // An empty caption takes no width but keeps the height of one text line.
        QCOMPARE(label->Width(), 0);
        QCOMPARE(label->Height(), 13);
    }

    void controlsInsideABoldFrameKeepTheirOwnFont()
    {
        // A Qt widget inherits its parent's font unless it has its own, so these children would
        // turn bold if the toolkit did not set theirs.
        QVERIFY(Native<QWidget>(*list->Parent())->font().bold());
        QVERIFY(!Native<QWidget>(*edit)->font().bold());
        QVERIFY(!Native<QWidget>(*button)->font().bold());
    }

    void aControlMovedToAnotherParentKeepsItsState()
    {
        // Fetched before the list moves: afterwards list->Parent() is the form, and the fixture
        // keeps no pointer to the frame.
        toolkit::TWinControl* frame = list->Parent();
        edit->SetText("4");
        // Puts the cursor behind the "4" with nothing selected, so the typed "2" makes "42".
        edit->SetSelection(1, 0);
        QTest::keyClicks(Native<QLineEdit>(*edit), "2");  // typed, not set: kept all the same
        frame->SetParent(nullptr);  // the frame's widgets go, its controls keep their state
        QVERIFY(!list->HandleAllocated());
        list->SetParent(form);
        QCOMPARE(Native<QWidget>(*list)->parentWidget(), Native<QWidget>(*form));
        QCOMPARE(list->ItemIndex(), 0);
        // The new widget must be filled again with all the entries, 10 to 100.
        QCOMPARE(Native<QComboBox>(*list)->count(), 91);
        frame->SetParent(form);
        QCOMPARE(edit->Text(), std::string("42"));
    }

    void tabWalksTheSequence()
    {
        QComboBox* combo = Native<QComboBox>(*list);
        form->UpdateTabSequence();
        combo->setFocus();
        // Keys go to whichever widget has the focus at that moment, as from a real keyboard, so
        // each step starts where the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(edit->Focused());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(button->Focused());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(edit->Focused());
        QCOMPARE(Native<QLineEdit>(*edit)->selectedText(), QStringLiteral("1")); // entered by the keyboard
        // Clears what may still be selected from before, so the selection found at the end must
        // come from entering the list again.
        combo->lineEdit()->deselect();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(list->Focused());
        QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral("10"));
    }

    // A spreadsheet pastes the table, a text editor the text: one clipboard holds both.
    void theClipboardHoldsTheTextAndTheTable()
    {
        toolkit::CurrentBackend()->SetClipboardTextAndHtml("Вид\tм³\r\n", "<table><tr><td>Вид</td></tr></table>");
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QCOMPARE(data->text(), QStringLiteral("Вид\tм³\r\n"));
        QVERIFY(data->hasHtml());
        // Looks for a fragment only, so markup added around the table does not matter.
        QVERIFY(data->html().contains(QStringLiteral("<td>Вид</td>")));
    }
};

int main(int argc, char** argv)
{
    // Declared before the test object and so destroyed after it: the forms made in init() belong
    // to toolkit::Application and live within the frame's lifetime. No QApplication is created
    // here directly.
    ui::TFrame frame;
    ControlsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ControlsTest.moc"
