// Form1 on a screen of the density the test runs at (DENSE_SCREEN_DPI, set per CTest entry with
// the variables that give it: QT_FONT_DPI as Xft.dpi does, or a desktop's scale factor for Qt):
// every caption's text is as many times taller than at 96 dpi as the screen is denser, no text is
// cut, and every caption keeps its place beside the control it names.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

#include "tests/ui/qt/Form1Driver.h"
#include "ui/app/Form1Layout.h"

namespace {

constexpr int DesignTextHeight = 13; // of every label at 96 dpi

int Density()
{
    const char* dpi = std::getenv("DENSE_SCREEN_DPI");
    return dpi != nullptr ? std::atoi(dpi) : 96;
}

QString Where(const QWidget* widget)
{
    const QRect r = widget->geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(widget->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The labels of Form1 that show a text.
QList<QLabel*> CaptionLabels()
{
    QList<QLabel*> labels;
    for (QLabel* label : form1test::WidgetOf(Form1)->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            labels << label;
    return labels;
}

} // namespace

class DenseScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Names from the layout, for the messages.
        for (const ui::TControlLayout& control : ui::Form1Layout().Controls)
            if (toolkit::TComponent* component = Form1->FindComponent(control.Name))
                if (auto* visual = dynamic_cast<toolkit::TControl*>(component))
                    form1test::WidgetOf(visual)->setObjectName(QString::fromStdString(control.Name));
    }

    void textGrowsWithTheDensity()
    {
        const double wanted = Density() / 96.0;
        QVERIFY(!CaptionLabels().isEmpty());
        for (QLabel* label : CaptionLabels()) {
            const double grown = QFontMetrics(label->font()).height() / double(DesignTextHeight);
            QVERIFY2(qAbs(grown - wanted) <= 0.08 * wanted,
                     qPrintable(QStringLiteral("%1: text height %2 times the design's, the screen %3 times")
                                    .arg(Where(label)).arg(grown).arg(wanted)));
        }
    }

    void noTextIsCut()
    {
        for (QLabel* label : CaptionLabels()) {
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width() && metrics.height() <= label->height(),
                     qPrintable(Where(label) + QStringLiteral(" for ") + label->text()));
            QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(Where(label)));
            // Nothing else of its frame stands on the caption's text.
            for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (sibling != label && sibling->isVisible())
                    QVERIFY2(!sibling->geometry().intersects(label->geometry()),
                             qPrintable(Where(label) + QStringLiteral(" under ") + Where(sibling)));
        }
        for (QPushButton* button : form1test::WidgetOf(Form1)->findChildren<QPushButton*>())
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width() &&
                         QFontMetrics(button->font()).height() < button->height(),
                     qPrintable(Where(button)));
        for (QLineEdit* field : form1test::WidgetOf(Form1)->findChildren<QLineEdit*>())
            QVERIFY2(QFontMetrics(field->font()).height() <= field->height(), qPrintable(Where(field)));
    }

    void captionsKeepTheirPlaceBesideTheirControls()
    {
        const double scale = double(form1test::WidgetOf(Form1)->height()) / ui::Form1Layout().ClientHeight;
        for (QLabel* label : CaptionLabels()) {
            if (label->buddy() == nullptr)
                continue;
            const auto& design = *ui::FindControl(ui::Form1Layout(), label->objectName().toStdString());
            const auto& named = *ui::FindControl(ui::Form1Layout(), design.FocusControl);
            // The caption's top stands where the design puts it against its control's top, and
            // the caption ends before the control begins.
            const double designedRise = (named.Top - design.Top) * scale;
            const int rise = label->buddy()->y() - label->y();
            QVERIFY2(qAbs(rise - designedRise) <= 2.0,
                     qPrintable(Where(label) + QStringLiteral(" beside ") + Where(label->buddy())));
            QVERIFY2(label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text()) < label->buddy()->x(),
                     qPrintable(Where(label) + QStringLiteral(" runs into ") + Where(label->buddy())));
        }
    }

    // The proportions of 96 dpi, within a pixel: a list's or field's box is as many times taller
    // than at 96 dpi as its text is, and a result stands as far behind its caption's text as the
    // design's gap grown with the text.
    void proportionsAreThoseOfTheDesign()
    {
        const ui::TFormLayout& design = ui::Form1Layout();
        int results = 0;
        for (QWidget* box : form1test::WidgetOf(Form1)->findChildren<QWidget*>()) {
            if (qobject_cast<QComboBox*>(box) == nullptr && (qobject_cast<QLineEdit*>(box) == nullptr ||
                                                             qobject_cast<QComboBox*>(box->parentWidget()) != nullptr))
                continue;
            const double grown = QFontMetrics(box->font()).height() / double(DesignTextHeight);
            const double wanted = ui::FindControl(design, box->objectName().toStdString())->Height * grown;
            QVERIFY2(qAbs(box->height() - wanted) <= 1.0,
                     qPrintable(QStringLiteral("%1: %2 high for text %3 times the design's").arg(Where(box)).arg(box->height()).arg(grown)));
        }
        for (QLabel* caption : CaptionLabels()) {
            const auto& designed = *ui::FindControl(design, caption->objectName().toStdString());
            auto* result = form1test::WidgetOf(Form1)->findChild<QLabel*>(QString::fromStdString(designed.FocusControl));
            if (designed.FocusControl.empty() || result == nullptr)
                continue;
            ++results;
            const auto& designedResult = *ui::FindControl(design, result->objectName().toStdString());
            const double grown = QFontMetrics(caption->font()).height() / double(DesignTextHeight);
            const double wantedGap = (designedResult.Left - designed.Left - designed.Width) * grown;
            const int gap = result->x() - caption->x() - QFontMetrics(caption->font()).horizontalAdvance(caption->text());
            QVERIFY2(qAbs(gap - wantedGap) <= 1.0,
                     qPrintable(QStringLiteral("%1: its result %2 px behind its text, the design's gap grown %3")
                                    .arg(Where(caption)).arg(gap).arg(wantedGap)));
        }
        QCOMPARE(results, 3);
    }
};

int main(int argc, char** argv)
{
    form1test::StartProgram();
    DenseScreenTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    form1test::StopProgram();
    return failures;
}

#include "DenseScreenTest.moc"
