// What a screen reader is told of Form1 on Qt, through Qt's accessibility interfaces (what the
// AT-SPI bridge hands on): each list and field is named by its caption, each list's value is the
// text it shows; each result label is named by its caption, also while it is empty, and its value
// and text are the whole result, also when the label shows it cut.

#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include <memory>
#include <string>

#include "calc/NumericText.h"
#include "tests/ui/qt/Form1Driver.h"
#include "tests/ui/qt/QtDriver.h"

using namespace form1test;

namespace {

std::unique_ptr<QtDriver> driver;

QAccessibleInterface* Accessible(const toolkit::TControl* control)
{
    return QAccessible::queryAccessibleInterface(WidgetOf(control));
}

QString Name(const toolkit::TControl* control)
{
    return Accessible(control)->text(QAccessible::Name);
}

QString Value(const toolkit::TControl* control)
{
    return Accessible(control)->text(QAccessible::Value);
}

} // namespace

class TAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        driver->Reset();
        calc::SetDecimalMark(',');
    }

    // After a mouse pick, the closed drop-down part's entries hold no focus (the list has it).
    void aPickedEntryIsNotFocusedOnceTheDropDownCloses()
    {
        Pick(Form1->ComboBox5, 3);
        QAccessibleInterface* dropDown = Accessible(Form1->ComboBox5)->child(0);
        QVERIFY(dropDown != nullptr);
        const auto focusedEntries = [dropDown] {
            QStringList focused;
            for (int i = 0; i < dropDown->childCount(); ++i)
                if (QAccessibleInterface* entry = dropDown->child(i); entry != nullptr && entry->state().focused)
                    focused << entry->text(QAccessible::Name);
            return focused;
        };
        QTRY_COMPARE(focusedEntries(), QStringList());
        QCOMPARE(Form1->ComboBox5->ItemIndex(), 3);
        QVERIFY(Accessible(Form1->ComboBox5)->state().focused);
    }

    void listsAreNamedByTheirCaptionsWithTheShownTextAsValue_data()
    {
        QTest::addColumn<toolkit::TComboBox*>("list");
        QTest::addColumn<QString>("caption");
        QTest::newRow("beam thickness") << Form1->ComboBox1 << QStringLiteral("Толщина в миллиметрах:");
        QTest::newRow("beam length") << Form1->ComboBox3 << QStringLiteral("Длина в метрах:");
        QTest::newRow("diameter") << Form1->ComboBox5 << QStringLiteral("Диаметр в сантиметрах:");
        QTest::newRow("board width") << Form1->ComboBox7 << QStringLiteral("Ширина в миллиметрах:");
    }
    void listsAreNamedByTheirCaptionsWithTheShownTextAsValue()
    {
        QFETCH(toolkit::TComboBox*, list);
        QFETCH(QString, caption);
        QAccessibleInterface* accessible = Accessible(list);
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        QCOMPARE(Name(list), caption);
        QCOMPARE(Value(list), QString::fromStdString(list->Items()->Strings(0)));
        list->SetItemIndex(1);
        QCOMPARE(Name(list), caption); // the name does not follow the shown text
        QCOMPARE(Value(list), QString::fromStdString(list->Items()->Strings(1)));
        // Its parts, as Qt's own list offers them: the drop-down part and the edit part.
        QCOMPARE(accessible->childCount(), 2);
        QCOMPARE(accessible->child(1)->role(), QAccessible::EditableText);
        QCOMPARE(accessible->indexOfChild(accessible->child(0)), 0);
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    }

    void fieldsAreNamedByTheirCaptions()
    {
        for (toolkit::TEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
            QCOMPARE(Name(field), QStringLiteral("Количество:"));
        }
    }

    void resultLabelsAreNamedByTheirCaptionsWithTheResultAsValue()
    {
        struct TResult { toolkit::TLabel* Label; const char* Caption; toolkit::TButton* Button; const char* Text; };
        const TResult results[] = {
            {Form1->Label5, "Объём бруса в кубических метрах:", Form1->Button1, "0,06"},
            {Form1->Label12, "Объём брёвен в кубических метрах:", Form1->Button2, "0,026"},
            {Form1->Label17, "Объём досок в кубических метрах:", Form1->Button3, "0,0132"},
        };
        for (const TResult& result : results) {
            // Empty, Qt would give it its group box's caption as its name.
            QCOMPARE(Name(result.Label), QString::fromUtf8(result.Caption));
            QCOMPARE(Value(result.Label), QString());
            Click(result.Button);
            QCOMPARE(Name(result.Label), QString::fromUtf8(result.Caption));
            QCOMPARE(Value(result.Label), QString::fromUtf8(result.Text));
            QAccessibleTextInterface* text = Accessible(result.Label)->textInterface();
            QVERIFY(text != nullptr);
            QCOMPARE(text->text(0, text->characterCount()), QString::fromUtf8(result.Text));
            QCOMPARE(Accessible(result.Label)->role(), QAccessible::StaticText);
        }
    }

    // Caption labels keep their own text as their name.
    void captionLabelsAreNamedByTheirText()
    {
        QCOMPARE(Name(Form1->Label4), QStringLiteral("Объём бруса в кубических метрах:"));
        QCOMPARE(Name(Form1->Label9), QStringLiteral("Диаметр в сантиметрах:"));
    }

    // 99999 logs of 8 m with 99 cm: "758492,415" does not fit beside its caption.
    void aCutResultGivesTheWholeTextAsValueAndTooltip()
    {
        Form1->ComboBox4->SetItemIndex(10);
        Form1->ComboBox5->SetItemIndex(89);
        Form1->Edit3->SetText("99999");
        Click(Form1->Button2);
        QCOMPARE(Form1->Label12->Caption(), std::string("758492,415"));
        const auto* label = qobject_cast<QLabel*>(WidgetOf(Form1->Label12));
        QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
        QCOMPARE(Value(Form1->Label12), QStringLiteral("758492,415"));
        QCOMPARE(label->toolTip(), QStringLiteral("758492,415"));
        Click(Form1->Button1);
        QCOMPARE(WidgetOf(Form1->Label5)->toolTip(), QString()); // a whole result has no tooltip
    }
};

int main(int argc, char** argv)
{
    driver = std::make_unique<QtDriver>();
    TAccessibilityTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    driver.reset();
    return failures;
}

#include "AccessibilityTest.moc"
