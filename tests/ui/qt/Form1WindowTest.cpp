// What only Qt's Form1 has, on its real widgets under the offscreen platform: the first focus, the
// window's place, size and border, accessibility and the texts' fit in their font. The window's
// behaviour on every backend is the scenario table (tests/ui/scenarios).

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QWheelEvent>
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
#include "tests/ui/qt/QtDriver.h"
#include "ui/app/Form1Layout.h"
#include "ui/app/Frame.h"

using namespace form1test;

namespace {

// Checks one living Form1 through its native Qt widgets. The driver that main creates is shared by
// the whole run, and the tests read the global Form1, so the driver has to exist before the first
// test and outlast the last. A test usually acts through the functions of Form1Driver, then reads
// the widget behind a control with WidgetOf and compares it with fixed numbers or with the rows of
// ui::Form1Layout. What one test leaves behind is undone by the reset before the next.
std::unique_ptr<QtDriver> driver;

// Qt keeps the returned interface in its own cache and owns it, so callers must not delete it.
QAccessibleInterface* Accessible(const toolkit::TControl* control)
{
    return QAccessible::queryAccessibleInterface(WidgetOf(control));
}

} // namespace

// Qt Test runs the private slots in their order of declaration, which is what keeps startState
// first. A slot placed above it would touch the window too early.
class TForm1WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name before every test function. It is not a test itself.
    void init()
    {
        // The QByteArray makes this a comparison of the characters. Two plain char pointers would
        // be compared by address. startState is left out because a reset would replace the very
        // state it looks at.
        if (QTest::currentTestFunction() != QByteArray("startState")) {
            driver->Reset();
        }
    }

    // Runs first, before anything was touched: the first list of the tab sequence has the focus.
    void startState()
    {
        QVERIFY(HasFocus(Form1->ComboBox1));
        // The highlighted text matters as well as the focus: the first character typed replaces it
        // instead of being added to it.
        QCOMPARE(SelectedText(Form1->ComboBox1), QStringLiteral("100"));
    }

    // Members of one access are laid out in their order of declaration.
    void fieldsAreDeclaredInTheWindowsOrder()
    {
        // These are the addresses of the members inside Form1, not the pointers they hold. As
        // const void* they fit in one list although the members have different types.
        const std::vector<const void*> fields = {
            &Form1->GroupBox1, &Form1->GroupBox2, &Form1->GroupBox3, &Form1->ComboBox1, &Form1->ComboBox2,
            &Form1->Label1,    &Form1->Label2,    &Form1->ComboBox3, &Form1->Label3,    &Form1->Button1,
            &Form1->Label4,    &Form1->Label5,    &Form1->ComboBox4, &Form1->ComboBox5, &Form1->Label8,
            &Form1->Label9,    &Form1->Button2,   &Form1->Label10,   &Form1->Label12,   &Form1->ComboBox6,
            &Form1->Label14,   &Form1->Label15,   &Form1->Label16,   &Form1->ComboBox7, &Form1->ComboBox8,
            &Form1->Button3,   &Form1->Label17,   &Form1->Label18,   &Form1->Edit1,     &Form1->Label6,
            &Form1->Label7,    &Form1->Edit2,     &Form1->Edit3,     &Form1->Label11};
        // Neighbours are compared in pairs, so a failure reports the index of the later one.
        // std::less orders any two pointers, which the plain < does not promise for unrelated
        // ones.
        for (std::size_t i = 1; i < fields.size(); ++i) {
            QVERIFY2(std::less<const void*>()(fields[i - 1], fields[i]), std::to_string(i).c_str());
        }
    }

    void windowFrame()
    {
        QWidget* window = WidgetOf(Form1);
        QCOMPARE(window->windowTitle(), QString::fromStdString(ui::Form1Layout().Caption));
        // The same size as minimum, maximum and current size means that the user cannot resize the
        // window.
        QCOMPARE(window->size(), QSize(738, 178));
        QCOMPARE(window->minimumSize(), QSize(738, 178));
        QCOMPARE(window->maximumSize(), QSize(738, 178));
        // The place is that of the outer frame, while size() above leaves the frame out.
        QCOMPARE(window->frameGeometry().topLeft(), QPoint(358, 158));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Neighbouring boxes share one pixel column, so that their border lines coincide:
        // GroupBox3 covers columns 0 to 248 and GroupBox1 starts at 248, covers up to 488, and
        // GroupBox2 starts there. A change to one box's width has to move the next box too.
        QCOMPARE(WidgetOf(Form1->GroupBox3)->geometry(), QRect(0, 0, 249, 177));
        QCOMPARE(WidgetOf(Form1->GroupBox1)->geometry(), QRect(248, 0, 241, 177));
        QCOMPARE(WidgetOf(Form1->GroupBox2)->geometry(), QRect(488, 0, 249, 177));
    }

    // The quantity field's menu: no shortcut beside the entries whose Ctrl+letter the digit filter
    // discards (all that Qt shows one for); Paste still pastes what the clipboard holds, unfiltered.
    void fieldMenuShowsOnlyShortcutsThatWork()
    {
        Click(Form1->Edit1);
        auto* field = qobject_cast<QLineEdit*>(WidgetOf(Form1->Edit1));
        QVERIFY(field != nullptr);
        // The letter is the point of this text: the digit filter would discard it when typed, so
        // finding it in the field shows that Paste went round the filter.
        QApplication::clipboard()->setText(QStringLiteral("12a"));
        QContextMenuEvent request(QContextMenuEvent::Mouse, field->rect().center(), field->mapToGlobal(field->rect().center()));
        // The menu must open without waiting for a choice, because the next line looks for it as
        // the active popup once sendEvent has returned.
        QApplication::sendEvent(field, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QStringList withShortcut;
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // Qt writes a shortcut into the entry's text after a tab character, so a tab is the
            // sign of a shown shortcut.
            if (action->text().contains(QLatin1Char('\t')))
                withShortcut << action->text();
            if (action->text().startsWith(QStringLiteral("&Paste")))
                paste = action;
        }
        QCOMPARE(withShortcut, QStringList());
        QVERIFY(paste != nullptr);
        // With everything selected the paste replaces the old text, so the final comparison does
        // not depend on what the field held.
        field->selectAll();
        paste->trigger();
        // An open popup would stay the active one, and Key in Form1Driver sends its keystrokes
        // there instead of to the window.
        menu->close();
        QCOMPARE(field->text(), QStringLiteral("12a"));
    }

    // The wheel over a list without the focus changes nothing; over the list with it, it steps.
    void wheelStepsOnlyTheListWithTheFocus()
    {
        // Entering ComboBox5 with the keyboard gives it the focus and leaves ComboBox4 without,
        // which sets up both cases at once.
        TabTo(Form1->ComboBox5);
        const auto wheelDown = [](const toolkit::TComboBox* list) {
            QWidget* widget = WidgetOf(list);
            const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
            // An angle of -120 is one notch of an ordinary wheel turned towards the user, which
            // moves a list to its next entry.
            QWheelEvent wheel(middle, widget->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
        };
        const int lengthBefore = Form1->ComboBox4->ItemIndex();
        const int diameterBefore = Form1->ComboBox5->ItemIndex();
        wheelDown(Form1->ComboBox4);
        QCOMPARE(Form1->ComboBox4->ItemIndex(), lengthBefore);
        wheelDown(Form1->ComboBox5);
        // The step of one needs an entry after the selected one, so the reset state must not leave
        // the last diameter selected.
        QCOMPARE(Form1->ComboBox5->ItemIndex(), diameterBefore + 1);
    }

    void listsAndFieldsAreNamedByTheirCaptionsForScreenReaders()
    {
        // A row with a FocusControl is a caption. It names another control, and that control must
        // carry the caption's text as its accessible name.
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
            // The relation must lead to this caption's own widget. An equal name alone would not
            // show that the two are tied together.
            for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
                labelled = labelled || other->object() == label;
            }
            QVERIFY2(labelled, row.Name.c_str());
        }
        QCOMPARE(Accessible(Form1->Button1)->text(QAccessible::Description), QStringLiteral("Кубатурник бруса"));
        QCOMPARE(Accessible(Form1->Button2)->text(QAccessible::Description), QStringLiteral("Кубатурник круглого леса"));
        QCOMPARE(Accessible(Form1->Button3)->text(QAccessible::Description), QStringLiteral("Кубатурник доски обрезной"));
        Click(Form1->Button1);
        // The result is exposed as the value, so a screen reader can tell the number from the name
        // that the caption gives the label.
        QCOMPARE(Accessible(Form1->Label5)->text(QAccessible::Value), QStringLiteral("0,06"));
    }

    // With the design font, every caption label is as wide as designed, so nothing overlaps.
    void captionLabelsHaveTheirDesignWidths()
    {
        // QFontInfo tells which font is really used, where font() alone tells what was asked for.
        // With a substitute the widths below would mean nothing.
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
        // The widest text found so far for one result label, with its width in pixels and the
        // frame it must stay in.
        struct TWidest { toolkit::TLabel* Label; toolkit::TGroupBox* Frame; std::string Text; int Width; };
        std::vector<TWidest> widest = {{Form1->Label5, Form1->GroupBox1, "", 0},
                                       {Form1->Label17, Form1->GroupBox3, "", 0},
                                       {Form1->Label12, Form1->GroupBox2, "", 0}};
        // Under either mark: the texts differ only in the mark.
        auto consider = [](TWidest& w, double volume) {
            std::string text = calc::VolumeToText(volume);
            // Spares measuring texts that have fewer characters than the widest so far: once
            // "12,34" is held, "0,06" is dropped. This counts on the digits being equally wide.
            if (text.size() < w.Text.size()) {
                return;
            }
            for (const char mark : {',', '.'}) {
                // Replaces whichever mark the text has now. "0.06" holds no comma, so the point
                // becomes one in the first pass; the second pass finds the comma and turns it back
                // into a point.
                std::replace(text.begin(), text.end(), text.find(',') != std::string::npos ? ',' : '.', mark);
                const int width = toolkit::CurrentBackend()->MeasureText(w.Label->Font(), text).Width;
                if (width > w.Width) {
                    w = {w.Label, w.Frame, text, width};
                }
            }
        };
        // Every quantity is tried, since the longest text need not come from the largest batch:
        // the decimals count as well as the whole part.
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
                    // The result is empty for a length and diameter that give no volume, so the
                    // loop can run over the whole range of diameters and skip the gaps.
                    if (const auto volume = calc::RoundLogVolume(length, diameter, quantity)) {
                        consider(widest[2], *volume);
                    }
                }
            }
        }
        for (const TWidest& w : widest) {
            // One pixel for the bold drawn twice, one for the frame's line.
            const int right = w.Label->Left() + w.Width + 1;
            // Left is counted from the frame's own edge. In GroupBox1, 241 wide, right may be at
            // most 240, so the label's left edge and the text's width may add up to 239.
            QVERIFY2(right <= w.Frame->Width() - 1, (w.Label->Name() + ": " + w.Text).c_str());
        }
    }
};

int main(int argc, char** argv)
{
    // Made before the test object and before any test runs, as init already calls it.
    driver = std::make_unique<QtDriver>();
    TForm1WindowTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    // Ends the window here and not in the destruction of globals after main, when Qt's own globals
    // may already be gone.
    driver.reset();
    return failures;
}

#include "Form1WindowTest.moc"
