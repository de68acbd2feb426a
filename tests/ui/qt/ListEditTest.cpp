// Form1's lists on Qt after edits that complete nothing: a character that begins no entry, Delete,
// cut and paste. The list then selects the entry that its text equals, or none, so a calculation
// never uses a value that the list no longer shows.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>
#include <QtTest>

#include <memory>
#include <string>

#include "calc/NumericText.h"
#include "tests/ui/qt/Form1Driver.h"
#include "tests/ui/qt/QtDriver.h"

using namespace form1test;

namespace {

// Built and destroyed inside main rather than as a static object, because its constructor and
// destructor both work on the running application.
std::unique_ptr<QtDriver> driver;

QLineEdit* EditPart(const toolkit::TComboBox* list)
{
    // Null for a list without an edit part. The callers here use the result unchecked, so pass
    // only an editable list.
    return WidgetOf(list)->findChild<QLineEdit*>();
}

// The diameter list at "30", entered with a click, the caret behind the text.
void DiameterAt30()
{
    // Index 20 is the entry "30". The caret is placed last, because the click before it may move
    // the caret or change the selection.
    Form1->ComboBox5->SetItemIndex(20);
    Click(Form1->ComboBox5);
    EditPart(Form1->ComboBox5)->setCursorPosition(2);
}

QString ResultFor(int diameterIndex)
{
    // Leaves the list at the given entry and the label filled, so a caller that compares a later
    // result has to reset first.
    Form1->ComboBox5->SetItemIndex(diameterIndex);
    Click(Form1->Button2);
    return QString::fromStdString(Form1->Label12->Caption());
}

} // namespace

class TListEditTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        driver->Reset();
        calc::SetDecimalMark(',');
    }

    void characterThatBeginsNoEntryLeavesNoneSelected()
    {
        DiameterAt30();
        Type(QStringLiteral("7"));
        QCOMPARE(EditText(Form1->ComboBox5), QStringLiteral("307"));
        QCOMPARE(Form1->ComboBox5->ItemIndex(), -1);
        // The native list is asked as well as the toolkit's, since either could keep the old entry
        // while the other lets go.
        QCOMPARE(qobject_cast<QComboBox*>(WidgetOf(Form1->ComboBox5))->currentIndex(), -1);
        Click(Form1->Button2);
        QCOMPARE(driver->Boxes().size(), std::size_t{1});
        // The quoted value is empty, not 307: the calculation takes the selected entry and never
        // the loose text in the edit part.
        QCOMPARE(driver->Boxes().front().Text, std::string("'' is not a valid integer value."));
    }

    void deleteSelectsTheEntryThatTheTextNowEquals()
    {
        DiameterAt30();
        Type(QStringLiteral("5"));
        QCOMPARE(EditText(Form1->ComboBox5), QStringLiteral("305"));
        // Position 2 lies between "30" and "5", so Delete removes the 5 behind the caret and
        // leaves "30".
        EditPart(Form1->ComboBox5)->setCursorPosition(2);
        Delete();
        QCOMPARE(EditText(Form1->ComboBox5), QStringLiteral("30"));
        QCOMPARE(Form1->ComboBox5->ItemIndex(), 20);
        QCOMPARE(Form1->ComboBox5->EditState(), (toolkit::TEditState{"30", 2, 0}));
    }

    void pasteAndCutSelectByTheWholeText()
    {
        // The expected result comes from an ordinary selection of index 35, the entry "45", so the
        // pasted text is held to the same calculation.
        const QString for45 = ResultFor(35);
        driver->Reset();
        DiameterAt30();
        EditPart(Form1->ComboBox5)->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("45"));
        // Ctrl+V types the control character of its letter: V is the 22nd, as X below is the 24th.
        Key(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
        QCOMPARE(EditText(Form1->ComboBox5), QStringLiteral("45"));
        QCOMPARE(Form1->ComboBox5->ItemIndex(), 35);
        Click(Form1->Button2);
        QCOMPARE(QString::fromStdString(Form1->Label12->Caption()), for45);

        Click(Form1->ComboBox5);
        EditPart(Form1->ComboBox5)->selectAll();
        // Equal to 45 as a number but not as text. Entries are matched by their text, so none is
        // selected.
        QApplication::clipboard()->setText(QStringLiteral("045"));
        Key(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
        QCOMPARE(Form1->ComboBox5->ItemIndex(), -1);
        EditPart(Form1->ComboBox5)->selectAll();
        Key(Qt::Key_X, QString(QChar(24)), Qt::ControlModifier);
        QCOMPARE(EditText(Form1->ComboBox5), QString());
        QCOMPARE(Form1->ComboBox5->ItemIndex(), -1);
    }

    // The wheel over a list without the focus changes nothing; over the list with it, it steps.
    void wheelStepsOnlyTheListWithTheFocus()
    {
        DiameterAt30();
        const auto wheelDown = [](const toolkit::TComboBox* list) {
            QWidget* widget = WidgetOf(list);
            const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
            // A delta of -120 is one notch towards the user, which moves a list one entry on: from
            // 20 to 21 below.
            QWheelEvent wheel(middle, widget->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
        };
        const int lengthBefore = Form1->ComboBox4->ItemIndex();
        wheelDown(Form1->ComboBox4);
        QCOMPARE(Form1->ComboBox4->ItemIndex(), lengthBefore);
        wheelDown(Form1->ComboBox5);
        QCOMPARE(Form1->ComboBox5->ItemIndex(), 21);
    }
};

int main(int argc, char** argv)
{
    driver = std::make_unique<QtDriver>();
    TListEditTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    // Destroyed before main returns, while the application that its destructor uses can still be
    // shut down in order.
    driver.reset();
    return failures;
}

#include "ListEditTest.moc"
