// The frame's two boxes and its failure report on the Qt backend, under the offscreen platform.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

#include "calc/NumericText.h"
#include "tests/ui/qt/BoxTesting.h"
#include "ui/app/Frame.h"
#include "ui/toolkit/Toolkit.h"

using testing_boxes::ActOnBox;
using testing_boxes::BoxOutcome;

namespace {

// Opens the program's message boxes for real and works on them while they wait for the user.
// ActOnBox takes one function that opens a box and one that acts on it, and its outcome tells
// whether the box appeared and whether the action closed it. Actions mostly copy what they see
// into locals, which the test checks once the box is gone. The tests share the frame made in main,
// the clipboard and the decimal mark, so a test sets what it depends on first.
const QString Message = QStringLiteral("Брёвна с такими параметрами отсутствуют. Выберите другие параметры.");

BoxOutcome ActOnInformationBox(const std::function<void(QDialog&)>& act)
{
    return ActOnBox([] { ui::ShowInformationBox(Message.toStdString()); }, act);
}

// Finds the button by its type, which is enough for a box with a single one. The result is null if
// there is none.
QPushButton* OkButton(QDialog& box)
{
    return box.findChild<QPushButton*>();
}

// The key goes to the button, which has the focus in a real box. What the button does not use,
// such as Esc, Qt passes on to the dialog around it.
void Press(QDialog& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(OkButton(box), key, modifiers);
}

// A shown form of 200 x 100 with one control of the given class at each of the given places.
template <class Control>
std::vector<Control*> PlaceOnForm(toolkit::TForm& form, const std::vector<toolkit::TRect>& places)
{
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    // Kept in the order of the places, so that callers can pick a control with front() or back().
    std::vector<Control*> controls;
    for (const toolkit::TRect& place : places) {
        auto* control = new Control(&form);
        control->SetBounds(place.Left, place.Top, place.Width, place.Height);
        control->SetParent(&form);
        controls.push_back(control);
    }
    // Shown before returning, because callers click and focus the controls straight away.
    form.Show();
    return controls;
}

} // namespace

class FrameBoxesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the one of the same name without _data and runs that one once
    // for each row.
    void informationBoxCloses_data()
    {
        QTest::addColumn<std::function<void(QDialog&)>>("action");
        QTest::addColumn<bool>("closes");
        using Action = std::function<void(QDialog&)>;
        // The lambda is wrapped in Action so that the value has exactly the type of the column. Qt
        // Test rejects a row whose value is of another type.
        QTest::newRow("click on OK") << Action([](QDialog& b) { QTest::mouseClick(OkButton(b), Qt::LeftButton); })
                                     << true;
        QTest::newRow("Enter") << Action([](QDialog& b) { Press(b, Qt::Key_Return); }) << true;
        // The keypad's Enter is a key of its own and arrives with KeypadModifier set, so a rule
        // that simply refused any modifier would wrongly leave the box open here.
        QTest::newRow("keypad Enter") << Action([](QDialog& b) { Press(b, Qt::Key_Enter, Qt::KeypadModifier); })
                                      << true;
        QTest::newRow("Space on the button") << Action([](QDialog& b) { Press(b, Qt::Key_Space); }) << true;
        QTest::newRow("Esc") << Action([](QDialog& b) { Press(b, Qt::Key_Escape); }) << true;
        // A window manager's request to close ends in close(), so this row stands for both ways.
        QTest::newRow("close button or Alt+F4") << Action([](QDialog& b) { b.close(); }) << true;
        // From here on the box must stay open: Ctrl, Shift or Alt takes the closing effect from
        // Enter and Esc, and other keys have none.
        QTest::newRow("Ctrl+Enter") << Action([](QDialog& b) { Press(b, Qt::Key_Return, Qt::ControlModifier); })
                                    << false;
        QTest::newRow("Shift+Enter") << Action([](QDialog& b) { Press(b, Qt::Key_Return, Qt::ShiftModifier); })
                                     << false;
        QTest::newRow("Shift+Esc") << Action([](QDialog& b) { Press(b, Qt::Key_Escape, Qt::ShiftModifier); })
                                   << false;
        QTest::newRow("Alt+Esc") << Action([](QDialog& b) { Press(b, Qt::Key_Escape, Qt::AltModifier); }) << false;
        QTest::newRow("a letter") << Action([](QDialog& b) { Press(b, Qt::Key_X); }) << false;
    }

    void informationBoxCloses()
    {
        QFETCH(std::function<void(QDialog&)>, action);
        QFETCH(bool, closes);
        BoxOutcome outcome = ActOnInformationBox(action);
        // Checked first, because a box that never appeared would otherwise pass the rows that
        // expect it to stay open.
        QVERIFY(outcome.appeared);
        QCOMPARE(outcome.closedByAction, closes);
    }

    void informationBoxLooksAsAsked()
    {
        QString caption, text;
        bool focusOnButton = false, fixed = false;
        QRect geometry;
        // The values are only collected here and checked afterwards. A failing QVERIFY returns
        // from the function it stands in, which inside the lambda would end the lambda and not the
        // test.
        ActOnInformationBox([&](QDialog& box) {
            caption = box.windowTitle();
            auto* button = OkButton(box);
            // focusWidget() of the box names the child that has the focus within it, whether or
            // not the box is the active window. The null test must come first, as the later parts
            // use the button.
            focusOnButton = button != nullptr && box.focusWidget() == button && button->text() == QStringLiteral("OK")
                         && button->isDefault();
            fixed = box.minimumSize() == box.maximumSize();
            geometry = box.frameGeometry();
        });
        QCOMPARE(caption, QString::fromStdString(ui::ApplicationTitle()));
        QVERIFY(focusOnButton);
        QVERIFY(fixed);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The box may pass half the screen's width by up to 64 pixels: on a screen 800 wide the
        // limit is 464.
        QVERIFY(geometry.width() <= screen.width() / 2 + 64);
        const QString where = QStringLiteral("box %1,%2 %3x%4").arg(geometry.x()).arg(geometry.y())
                                  .arg(geometry.width()).arg(geometry.height());
        // Centred to the pixel (QRect::center rounds towards the top left).
        QVERIFY2(qAbs(2 * geometry.x() + geometry.width() - screen.width()) <= 1, qPrintable(where));
        // The sum is the margin above minus the margin below, free of halves. On a screen 800
        // high, a box 301 high passes at 249 (-1) and at 250 (+1) but fails at 248 (-3).
        QVERIFY2(qAbs(2 * geometry.y() + geometry.height() - screen.height()) <= 1, qPrintable(where));
    }

    void longTextWrapsWithinHalfTheScreen()
    {
        // Six characters repeated 200 times make 1200, far too long for one line of half a screen.
        const QString longText = QString(QStringLiteral("слово ")).repeated(200);
        QRect geometry;
        ActOnBox([&] { ui::ShowInformationBox(longText.toStdString()); },
                 [&](QDialog& box) { geometry = box.geometry(); });
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(geometry.width() <= screen.width() / 2 + 64, qPrintable(QString::number(geometry.width())));
        // The width alone would also be met by a text that was cut off. The height shows that it
        // went on over several lines.
        QVERIFY(geometry.height() > 60);
    }

    // Both boxes copy by the same rule; the error box's text is the message with its final ".".
    void ctrlCCopiesSevenLines_data()
    {
        QTest::addColumn<bool>("errorBox");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("copies");
        // Two boxes with four key combinations make eight rows. The modifiers travel as int and
        // are turned back into Qt's flags in the test.
        for (bool errorBox : {false, true}) {
            const char* box = errorBox ? "error box" : "information box";
            QTest::addRow("%s, Ctrl+C", box) << errorBox << int(Qt::ControlModifier) << true;
            QTest::addRow("%s, Ctrl+Shift+C", box) << errorBox << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
            QTest::addRow("%s, Ctrl+Alt+C", box) << errorBox << int(Qt::ControlModifier | Qt::AltModifier) << false;
            QTest::addRow("%s, C alone", box) << errorBox << int(Qt::NoModifier) << false;
        }
    }

    void ctrlCCopiesSevenLines()
    {
        QFETCH(bool, errorBox);
        QFETCH(int, modifiers);
        QFETCH(bool, copies);
        QClipboard* clipboard = QGuiApplication::clipboard();
        // A known text beforehand shows when nothing was copied, and keeps the copy made by an
        // earlier row from passing for this one's.
        clipboard->setText(QStringLiteral("before"));
        const auto press = [&](QDialog& box) { Press(box, Qt::Key_C, Qt::KeyboardModifiers(modifiers)); };
        BoxOutcome outcome = errorBox ? ActOnBox([] { ui::ShowErrorBox("Cannot open clipboard"); }, press)
                                      : ActOnInformationBox(press);
        QVERIFY(outcome.appeared);
        QVERIFY(!outcome.closedByAction); // copying leaves the box open
        const QString divider(27, QLatin1Char('-'));
        const QString title = QString::fromStdString(ui::ApplicationTitle());
        const QString text = errorBox ? QStringLiteral("Cannot open clipboard.") : Message;
        // The layout is the one Windows message boxes copy: title, text and button between four
        // dividers, with CR LF after every line, the last included. The three spaces after OK
        // belong to it, so trimming the text would break the comparison.
        const QString expected = divider + "\r\n" + title + "\r\n" + divider + "\r\n" + text + "\r\n" + divider
                               + "\r\nOK   \r\n" + divider + "\r\n";
        QCOMPARE(clipboard->text(), copies ? expected : QStringLiteral("before"));
    }

    void failingHandlerShowsErrorBoxAndTheProgramGoesOn()
    {
        toolkit::TForm form(toolkit::Application);
        toolkit::TButton* button = PlaceOnForm<toolkit::TButton>(form, {{10, 10, 100, 25}}).front();
        int clicks = 0;
        // The exception leaves the handler while Qt is delivering the click. It has to be caught
        // and reported on the way, since Qt does not support exceptions thrown through its event
        // loop.
        button->OnClick = [&](toolkit::TObject*) {
            ++clicks;
            throw std::runtime_error("'abc' is not a valid integer value");
        };
        auto* native = static_cast<QWidget*>(button->Peer()->NativeHandle());

        // The second round shows that the button still works after a failure, and the count that
        // each click ran the handler once.
        for (int round = 1; round <= 2; ++round) {
            QString caption, text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            int buttons = 0;
            // The click does not return until the box has closed, because the box runs inside the
            // handling of the click. The second function acts in the meantime.
            BoxOutcome outcome = ActOnBox([&] { QTest::mouseClick(native, Qt::LeftButton); }, [&](QDialog& box) {
                auto& message = static_cast<QMessageBox&>(box);
                caption = message.windowTitle();
                text = message.text();
                icon = message.icon();
                buttons = static_cast<int>(message.buttons().size());
                // Sent to the box itself and not to a button: Enter there presses the default
                // button.
                QTest::keyClick(&message, Qt::Key_Return);
            });
            QVERIFY(outcome.appeared);
            QVERIFY(outcome.closedByAction);
            QCOMPARE(clicks, round);
            QCOMPARE(text, QStringLiteral("'abc' is not a valid integer value."));
            QCOMPARE(caption, QString::fromStdString(ui::ApplicationTitle()));
            QCOMPARE(icon, QMessageBox::Critical);
            QCOMPARE(buttons, 1);
        }
        QVERIFY(!toolkit::Application->Terminated());
    }

    void failureOverTheInformationBoxLeavesItOpen()
    {
        // The clipboard case of the error box over the information box: a failure reported while
        // the information box is open shows on top and the information box stays.
        bool errorShown = false;
        BoxOutcome outcome = ActOnInformationBox([&](QDialog& info) {
            // A second ActOnBox within the action of the first: the inner one opens and closes the
            // error box while the information box is still waiting.
            BoxOutcome error = ActOnBox([] { ui::ReportFailure("Cannot open clipboard"); }, [&](QDialog& box) {
                errorShown = static_cast<QMessageBox&>(box).text() == QStringLiteral("Cannot open clipboard.");
                box.accept();
            });
            QVERIFY(error.closedByAction);
            QVERIFY(info.isVisible());
        });
        QVERIFY(errorShown);
        // The information box was still open when the whole action had ended, so closing the error
        // box did not take it along.
        QVERIFY(!outcome.closedByAction);
    }

    void focusReturnsWhereItWasAfterEitherBox()
    {
        toolkit::TForm form(toolkit::Application);
        // The second field is used because a form would by itself focus the first. Finding the
        // focus in the second again shows that it was restored.
        toolkit::TEdit* second = PlaceOnForm<toolkit::TEdit>(form, {{10, 10, 100, 21}, {10, 40, 100, 21}}).back();
        auto* window = static_cast<QWidget*>(form.Peer()->NativeHandle());
        // Qt gives the keyboard focus only to a widget of the active window, so this must come
        // before SetFocus.
        QVERIFY(QTest::qWaitForWindowActive(window));
        second->SetFocus();
        QTRY_VERIFY(second->Focused());

        bool modalToTheProgram = false;
        ActOnBox([] { ui::ReportFailure("x"); }, [&](QDialog& box) {
            // The form as parent keeps the box in front of it, and the modality blocks every
            // window of the program.
            modalToTheProgram = box.windowModality() == Qt::ApplicationModal && box.parentWidget() == window;
            box.accept();
        });
        QVERIFY(modalToTheProgram);
        // The focus comes back with the activation of the form, which may take some turns of the
        // event loop, so the check is repeated until it holds or time runs out.
        QTRY_VERIFY(second->Focused());
        ActOnInformationBox([](QDialog& box) { box.accept(); });
        QTRY_VERIFY(second->Focused());
    }

    void settingsChangeReadsTheDecimalMarkAgain()
    {
        // No locale uses this character as its decimal mark, so any fresh reading of the settings
        // replaces it.
        calc::SetDecimalMark('#');
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        // The new mark depends on the locale of the machine, so the test asks for a change and not
        // for a certain character.
        QVERIFY(calc::DecimalMark() != '#');
    }

    void titleFollowsTheExecutable()
    {
        // The test program's own name, first letter kept and the rest lower-cased.
        const QString name = QCoreApplication::applicationFilePath().section('/', -1).section('.', 0, 0);
        // For an executable named FrameBoxesTest the title is "Frameboxestest". The name is cut at
        // its first dot, so an extension does not count.
        QCOMPARE(QString::fromStdString(ui::ApplicationTitle()), name.left(1) + name.mid(1).toLower());
    }

    void cyrillicIsLoweredByTheLocale()
    {
        // The text is passed as UTF-8, where a Cyrillic letter takes two bytes, so lowering byte
        // by byte would not do. Ё is included because its code lies outside the run from А to Я.
        QCOMPARE(QString::fromStdString(toolkit::CurrentBackend()->LowerCase("КУБАТУРНИК ЁЛКА")),
                 QStringLiteral("кубатурник ёлка"));
    }

    void iconIsThirtyTwoSquare()
    {
        const toolkit::TIconImage& icon = ui::MAINICON();
        QCOMPARE(icon.Width, 32);
        QCOMPARE(icon.Height, 32);
        // The application's icon is what windows without one of their own show, so it must be set
        // as well as available.
        QVERIFY(!QGuiApplication::windowIcon().isNull());
    }
};

int main(int argc, char** argv)
{
    // Declared before the test object, so it is ready before the first test needs the toolkit and
    // is destroyed after the test object.
    ui::TFrame frame;
    FrameBoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FrameBoxesTest.moc"
