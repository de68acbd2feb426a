// Form1 as a user drives it, keys and clicks on its real widgets under the offscreen platform: the
// start state, the three calculators, the quantity filter, the lists' completion, the boxes, the
// tab sequence, accessibility and the look of the texts.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"
#include "calc/SawnTimberVolume.h"
#include "tests/ui/qt/Form1Driver.h"
#include "ui/Form1Layout.h"
#include "ui/Frame.h"

using namespace form1test;

namespace {

const QString NoIntegerInTheEmptyText = QStringLiteral("'' is not a valid integer value.");
const QString MissingLogs = QStringLiteral("Брёвна с такими параметрами отсутствуют. Выберите другие параметры.");

QString Caption(const toolkit::TControl* control)
{
    return QString::fromStdString(control->Caption());
}

QAccessibleInterface* Accessible(const toolkit::TControl* control)
{
    return QAccessible::queryAccessibleInterface(WidgetOf(control));
}

} // namespace

class TForm1WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TBoxCloser> boxes_;
    std::vector<TBox>& Boxes() { return boxes_->Boxes; }

private slots:
    void initTestCase()
    {
        boxes_ = std::make_unique<TBoxCloser>();
    }

    void cleanupTestCase() { boxes_.reset(); }

    void init()
    {
        if (QTest::currentTestFunction() != QByteArray("startState")) {
            ResetForm1();
        }
        calc::SetDecimalMark(',');
        Boxes().clear();
    }

    // Runs first, before anything was touched.
    void startState()
    {
        QVERIFY(HasFocus(Form1->ComboBox1));
        QCOMPARE(SelectedText(Form1->ComboBox1), QStringLiteral("100"));
        for (toolkit::TComboBox* list : {Form1->ComboBox1, Form1->ComboBox2, Form1->ComboBox3, Form1->ComboBox4,
                                         Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7, Form1->ComboBox8}) {
            QCOMPARE(list->ItemIndex(), 0);
            QCOMPARE(EditText(list), QString::fromStdString(list->Items()->Strings(0)));
        }
        QCOMPARE(Form1->ComboBox5->Items()->Count(), 91);
        QCOMPARE(Form1->ComboBox5->Items()->Strings(90), std::string("100"));
        for (toolkit::TEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
            QCOMPARE(field->Text(), std::string("1"));
        }
        for (toolkit::TLabel* result : {Form1->Label5, Form1->Label12, Form1->Label17}) {
            QCOMPARE(result->Caption(), std::string());
        }
    }

    // Members of one access are laid out in their order of declaration.
    void fieldsAreDeclaredInTheWindowsOrder()
    {
        const std::vector<const void*> fields = {
            &Form1->GroupBox1, &Form1->GroupBox2, &Form1->GroupBox3, &Form1->ComboBox1, &Form1->ComboBox2,
            &Form1->Label1,    &Form1->Label2,    &Form1->ComboBox3, &Form1->Label3,    &Form1->Button1,
            &Form1->Label4,    &Form1->Label5,    &Form1->ComboBox4, &Form1->ComboBox5, &Form1->Label8,
            &Form1->Label9,    &Form1->Button2,   &Form1->Label10,   &Form1->Label12,   &Form1->ComboBox6,
            &Form1->Label14,   &Form1->Label15,   &Form1->Label16,   &Form1->ComboBox7, &Form1->ComboBox8,
            &Form1->Button3,   &Form1->Label17,   &Form1->Label18,   &Form1->Edit1,     &Form1->Label6,
            &Form1->Label7,    &Form1->Edit2,     &Form1->Edit3,     &Form1->Label11};
        for (std::size_t i = 1; i < fields.size(); ++i) {
            QVERIFY2(std::less<const void*>()(fields[i - 1], fields[i]), std::to_string(i).c_str());
        }
    }

    void windowFrame()
    {
        QWidget* window = WidgetOf(Form1);
        QCOMPARE(window->windowTitle(), QString::fromStdString(ui::Form1Layout().Caption));
        QCOMPARE(window->size(), QSize(738, 178));
        QCOMPARE(window->minimumSize(), QSize(738, 178));
        QCOMPARE(window->maximumSize(), QSize(738, 178));
        QCOMPARE(window->frameGeometry().topLeft(), QPoint(358, 158));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(WidgetOf(Form1->GroupBox3)->geometry(), QRect(0, 0, 249, 177));
        QCOMPARE(WidgetOf(Form1->GroupBox1)->geometry(), QRect(248, 0, 241, 177));
        QCOMPARE(WidgetOf(Form1->GroupBox2)->geometry(), QRect(488, 0, 249, 177));
    }

    void defaultsGiveTheResultsUnderACommaMark()
    {
        Click(Form1->Button1);
        Click(Form1->Button3);
        Click(Form1->Button2);
        QCOMPARE(Caption(Form1->Label5), QStringLiteral("0,06"));
        QCOMPARE(Caption(Form1->Label17), QStringLiteral("0,0132"));
        QCOMPARE(Caption(Form1->Label12), QStringLiteral("0,026"));
        QVERIFY(Boxes().empty());
    }

    // The half-metre entries are the program's own and written with a comma: they convert under
    // every decimal mark, while the results follow the user's mark.
    void pointMarkWritesResultsWithAPointAndStillReadsTheHalfMetres()
    {
        calc::SetDecimalMark('.');
        Click(Form1->Button1);
        QCOMPARE(Caption(Form1->Label5), QStringLiteral("0.06"));
        Pick(Form1->ComboBox4, 3);
        QCOMPARE(EditText(Form1->ComboBox4), QStringLiteral("4,5"));
        Click(Form1->Button2);
        QCOMPARE(Caption(Form1->Label12), QStringLiteral("0.044"));
        QVERIFY(Boxes().empty());
    }

    void emptiedQuantityIsReportedAndTheLabelKeepsItsText()
    {
        Click(Form1->Button1);
        Click(Form1->Edit1);
        Key(Qt::Key_Home);
        Delete();
        QCOMPARE(Form1->Edit1->Text(), std::string());
        Click(Form1->Button1);
        QCOMPARE(Boxes().size(), std::size_t{1});
        QCOMPARE(Boxes()[0].Text, NoIntegerInTheEmptyText);
        QCOMPARE(Boxes()[0].Title, QString::fromStdString(ui::ApplicationTitle()));
        QCOMPARE(Caption(Form1->Label5), QStringLiteral("0,06"));
        // The window goes on taking input.
        Click(Form1->Edit1);
        Type(QStringLiteral("2"));
        Click(Form1->Button1);
        QCOMPARE(Caption(Form1->Label5), QStringLiteral("0,12"));
    }

    void quantityFieldDiscardsEveryCharacterButTheDigits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Latin letter") << int(Qt::Key_A) << "a" << 0;
        QTest::newRow("Cyrillic letter") << int(0x0416) << "ж" << 0;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << 0;
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << 0;
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+" << 0;
        QTest::newRow("comma") << int(Qt::Key_Comma) << "," << 0;
        QTest::newRow("point") << int(Qt::Key_Period) << "." << 0;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << 0;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << "\x08" << int(Qt::ControlModifier);
    }

    void quantityFieldDiscardsEveryCharacterButTheDigits()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QGuiApplication::clipboard()->setText(QStringLiteral("777"));
        TabTo(Form1->Edit1);
        Key(Qt::Key_End);
        Key(static_cast<Qt::Key>(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Form1->Edit1->Text(), std::string("1"));
        Type(QStringLiteral("2"));
        QCOMPARE(Form1->Edit1->Text(), std::string("12"));
    }

    void keysWithoutACharacterKeepTheirEditingEffect()
    {
        Click(Form1->Edit2);
        Key(Qt::Key_End);
        Type(QStringLiteral("234"));
        Key(Qt::Key_Home);
        Delete();
        QCOMPARE(Form1->Edit2->Text(), std::string("234"));
        Key(Qt::Key_Right);
        Delete();
        QCOMPARE(Form1->Edit2->Text(), std::string("24"));
        Key(Qt::Key_End);
        Key(Qt::Key_Left);
        Type(QStringLiteral("0"));
        QCOMPARE(Form1->Edit2->Text(), std::string("204"));
    }

    void enteringByKeyboardHighlightsAndAClickPlacesTheCaret()
    {
        TabTo(Form1->Edit3);
        QCOMPARE(static_cast<QLineEdit*>(WidgetOf(Form1->Edit3))->selectedText(), QStringLiteral("1"));
        TabTo(Form1->ComboBox7);
        QCOMPARE(SelectedText(Form1->ComboBox7), QStringLiteral("100"));
        Click(Form1->Edit1);
        QVERIFY(HasFocus(Form1->Edit1));
        QCOMPARE(static_cast<QLineEdit*>(WidgetOf(Form1->Edit1))->selectedText(), QString());
    }

    void typingCompletesFromTheEntriesAndSelectsThem()
    {
        TabTo(Form1->ComboBox5);
        Type(QStringLiteral("1"));
        QCOMPARE(EditText(Form1->ComboBox5), QStringLiteral("10"));
        QCOMPARE(SelectedText(Form1->ComboBox5), QStringLiteral("0"));
        QCOMPARE(Form1->ComboBox5->ItemIndex(), 0);
        Type(QStringLiteral("5"));
        QCOMPARE(EditText(Form1->ComboBox5), QStringLiteral("15"));
        QCOMPARE(SelectedText(Form1->ComboBox5), QString());
        QCOMPARE(Form1->ComboBox5->ItemIndex(), 5);
        // Nothing highlighted: the whole text and the character, wherever the caret stands.
        Pick(Form1->ComboBox5, 0);
        Key(Qt::Key_Home);
        Type(QStringLiteral("0"));
        QCOMPARE(EditText(Form1->ComboBox5), QStringLiteral("100"));
        QCOMPARE(Form1->ComboBox5->ItemIndex(), 90);
        // A character that begins no entry goes in as typed; "1007" is no entry, so none is selected.
        Type(QStringLiteral("7"));
        QCOMPARE(Form1->ComboBox5->ItemIndex(), -1);
        QVERIFY(QApplication::activePopupWidget() == nullptr);  // typing never opens the drop-down
    }

    // "10" is an entry, but Backspace leaves no entry selected: the list reads as empty.
    void backspaceLeavesNoEntrySelectedUntilOneIsPicked()
    {
        Click(Form1->Button2);
        Pick(Form1->ComboBox5, 90);
        Key(Qt::Key_End);
        Backspace();
        QCOMPARE(EditText(Form1->ComboBox5), QStringLiteral("10"));
        QCOMPARE(Form1->ComboBox5->ItemIndex(), -1);
        Click(Form1->Button2);
        QCOMPARE(Boxes().size(), std::size_t{1});
        QCOMPARE(Boxes()[0].Text, NoIntegerInTheEmptyText);
        QCOMPARE(Caption(Form1->Label12), QStringLiteral("0,026"));
        Pick(Form1->ComboBox5, 0);
        Pick(Form1->ComboBox4, 2);
        Click(Form1->Button2);
        QCOMPARE(Caption(Form1->Label12), QStringLiteral("0,037"));
        QCOMPARE(Boxes().size(), std::size_t{1});
    }

    void backspaceOnAWholeHighlightEmptiesTheLengthList()
    {
        TabTo(Form1->ComboBox4);
        Backspace();
        QCOMPARE(EditText(Form1->ComboBox4), QString());
        QCOMPARE(Form1->ComboBox4->ItemIndex(), -1);
        Backspace();  // in an empty edit part: nothing changes
        QCOMPARE(Form1->ComboBox4->ItemIndex(), -1);
        Click(Form1->Button2);
        QCOMPARE(Boxes().size(), std::size_t{1});
        QCOMPARE(Boxes()[0].Text, QStringLiteral("'' is not a valid floating point value."));
    }

    // 8 m with 100 cm: no volume; the diameter list goes back to "10" and no stale volume stays.
    void missingLogCombinationShowsTheBoxAndResetsTheDiameters()
    {
        Click(Form1->Button2);
        QCOMPARE(Caption(Form1->Label12), QStringLiteral("0,026"));
        Pick(Form1->ComboBox4, 10);
        Pick(Form1->ComboBox5, 90);
        QCOMPARE(EditText(Form1->ComboBox4), QStringLiteral("8"));
        QCOMPARE(EditText(Form1->ComboBox5), QStringLiteral("100"));
        Click(Form1->Button2);
        QCOMPARE(Boxes().size(), std::size_t{1});
        QCOMPARE(Boxes()[0].Text, MissingLogs);
        QCOMPARE(Boxes()[0].Title, QString::fromStdString(ui::ApplicationTitle()));
        QCOMPARE(Form1->ComboBox5->ItemIndex(), 0);
        QCOMPARE(EditText(Form1->ComboBox5), QStringLiteral("10"));
        QCOMPARE(Caption(Form1->Label12), QString());
        // The reset starts no calculation; the next click does.
        Click(Form1->Button2);
        QCOMPARE(Caption(Form1->Label12), QString::fromStdString(calc::VolumeToText(*calc::RoundLogVolume(8, 10, 1))));
        QCOMPARE(Boxes().size(), std::size_t{1});
    }

    void twoFailingInputsReportOnlyTheFirst()
    {
        TabTo(Form1->ComboBox1);
        Backspace();
        QCOMPARE(Form1->ComboBox1->ItemIndex(), -1);
        TabTo(Form1->Edit1);
        Type(QStringLiteral("99999999999"));
        Click(Form1->Button1);
        QCOMPARE(Boxes().size(), std::size_t{1});
        QCOMPARE(Boxes()[0].Text, NoIntegerInTheEmptyText);
        Pick(Form1->ComboBox1, 3);
        Click(Form1->Button1);
        QCOMPARE(Boxes().size(), std::size_t{2});
        QCOMPARE(Boxes()[1].Text, QStringLiteral("'99999999999' is not a valid integer value."));
        QCOMPARE(Caption(Form1->Label5), QString());
    }

    void enterPressesOnlyTheFocusedButton()
    {
        TabTo(Form1->Edit2);
        Key(Qt::Key_Return, QStringLiteral("\r"));
        Key(Qt::Key_Escape, QStringLiteral("\x1b"));
        QCOMPARE(Caption(Form1->Label17), QString());
        TabTo(Form1->Button3);
        Key(Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(Caption(Form1->Label17), QStringLiteral("0,0132"));
        TabTo(Form1->Button1);
        Key(Qt::Key_Space, QStringLiteral(" "));
        QCOMPARE(Caption(Form1->Label5), QStringLiteral("0,06"));
        QVERIFY(Boxes().empty());
    }

    void tabWalksTheSequenceBothWays()
    {
        const QStringList sequence = {"ComboBox1", "ComboBox2", "ComboBox3", "Button1", "Edit1",
                                      "ComboBox4", "ComboBox5", "Button2", "Edit3", "ComboBox6",
                                      "ComboBox7", "ComboBox8", "Button3", "Edit2"};
        Click(Form1->ComboBox1);
        QStringList forward = {QString::fromStdString(FocusedControl()->Name())};
        for (int i = 0; i < sequence.size(); ++i) {
            Tab();
            forward.append(FocusedControl() ? QString::fromStdString(FocusedControl()->Name()) : "none");
        }
        QCOMPARE(forward, sequence + QStringList{"ComboBox1"});
        QStringList backward;
        for (int i = 0; i < sequence.size(); ++i) {
            BackTab();
            backward.prepend(FocusedControl() ? QString::fromStdString(FocusedControl()->Name()) : "none");
        }
        QCOMPARE(backward, sequence);
    }

    void listsAndFieldsAreNamedByTheirCaptionsForScreenReaders()
    {
        for (const ui::TControlLayout& row : ui::Form1Layout().Controls) {
            if (row.FocusControl.empty()) {
                continue;
            }
            const auto* control = dynamic_cast<toolkit::TControl*>(Form1->FindComponent(row.FocusControl));
            QAccessibleInterface* accessible = Accessible(control);
            QCOMPARE(WidgetOf(control)->accessibleName(), QString::fromStdString(row.Caption));
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromStdString(row.Caption));
            if (dynamic_cast<const toolkit::TWinControl*>(control) == nullptr) {
                continue; // a result label is named, not labelled: it takes no focus
            }
            const QWidget* label = WidgetOf(dynamic_cast<toolkit::TControl*>(Form1->FindComponent(row.Name)));
            bool labelled = false;
            for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
                labelled = labelled || other->object() == label;
            }
            QVERIFY2(labelled, row.Name.c_str());
        }
        QCOMPARE(Accessible(Form1->Button1)->text(QAccessible::Description), QStringLiteral("Кубатурник бруса"));
        QCOMPARE(Accessible(Form1->Button2)->text(QAccessible::Description), QStringLiteral("Кубатурник круглого леса"));
        QCOMPARE(Accessible(Form1->Button3)->text(QAccessible::Description), QStringLiteral("Кубатурник доски обрезной"));
        Click(Form1->Button1);
        QCOMPARE(Accessible(Form1->Label5)->text(QAccessible::Value), QStringLiteral("0,06"));
    }

    // With the design font, every caption label is as wide as designed, so nothing overlaps.
    void captionLabelsHaveTheirDesignWidths()
    {
        if (QFontInfo(WidgetOf(Form1->Label1)->font()).family() != QStringLiteral("MS Sans Serif")) {
            QSKIP("the design font (Debian's fonts-wine) is not installed");
        }
        for (const ui::TControlLayout& row : ui::Form1Layout().Controls) {
            if (row.Class == ui::TControlClass::Label && !row.Caption.empty()) {
                const auto* label = dynamic_cast<toolkit::TControl*>(Form1->FindComponent(row.Name));
                QVERIFY2(label->Width() == row.Width, row.Name.c_str());
                QVERIFY2(label->Height() == 13, row.Name.c_str());
            }
        }
    }

    // The longest result of a batch of up to 1000 pieces, of any entries, stays inside its frame.
    void resultsOfRealisticBatchesFitTheirFrames()
    {
        struct TWidest { toolkit::TLabel* Label; toolkit::TGroupBox* Frame; std::string Text; int Width; };
        std::vector<TWidest> widest = {{Form1->Label5, Form1->GroupBox1, "", 0},
                                       {Form1->Label17, Form1->GroupBox3, "", 0},
                                       {Form1->Label12, Form1->GroupBox2, "", 0}};
        // Under either mark: the texts differ only in the mark.
        auto consider = [](TWidest& w, double volume) {
            std::string text = calc::VolumeToText(volume);
            if (text.size() < w.Text.size()) {
                return;
            }
            for (const char mark : {',', '.'}) {
                std::replace(text.begin(), text.end(), text.find(',') != std::string::npos ? ',' : '.', mark);
                const int width = toolkit::CurrentBackend()->MeasureText(w.Label->Font(), text).Width;
                if (width > w.Width) {
                    w = {w.Label, w.Frame, text, width};
                }
            }
        };
        for (int quantity = 1; quantity <= 1000; ++quantity) {
            for (int length : {6, 7}) {
                for (int width : {100, 150, 180, 200}) {
                    for (int thickness : {100, 150, 180, 200}) {
                        consider(widest[0], calc::SawnTimberVolume(length, width, thickness, quantity));
                    }
                }
            }
            for (int width = 100; width <= 500; width += 50) {
                for (int thickness : {22, 25, 32, 40, 50}) {
                    consider(widest[1], calc::SawnTimberVolume(6, width, thickness, quantity));
                }
            }
            for (double length : calc::LogVolumeTable.Lengths) {
                for (int diameter = 10; diameter <= 100; ++diameter) {
                    if (const auto volume = calc::RoundLogVolume(length, diameter, quantity)) {
                        consider(widest[2], *volume);
                    }
                }
            }
        }
        for (const TWidest& w : widest) {
            // One pixel for the bold drawn twice, one for the frame's line.
            const int right = w.Label->Left() + w.Width + 1;
            QVERIFY2(right <= w.Frame->Width() - 1, (w.Label->Name() + ": " + w.Text).c_str());
        }
    }
};

int main(int argc, char** argv)
{
    StartProgram();
    TForm1WindowTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    StopProgram();
    return failures;
}

#include "Form1WindowTest.moc"
