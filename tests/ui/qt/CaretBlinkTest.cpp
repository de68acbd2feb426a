// The caret stops blinking after a time without input and blinks again on the next key or click.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "ui/toolkit/qt/QtCaretBlink.h"

using namespace std::chrono_literals;

class CaretBlinkTest : public QObject {
    Q_OBJECT

    QLineEdit field_;
    // The platform's own flash time, read before any limit exists; the tests expect to get exactly
    // this value back.
    int blinking_ = 0;

private slots:
    void initTestCase()
    {
        blinking_ = QApplication::cursorFlashTime();
        QVERIFY2(blinking_ > 0, "the platform's caret does not blink at all");
        field_.show();
        field_.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&field_));
        field_.setFocus();
    }

    void stopsWhenIdleAndBlinksAgainOnInput_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("key") << false;
        QTest::newRow("click") << true;
    }

    void stopsWhenIdleAndBlinksAgainOnInput()
    {
        QFETCH(bool, byClick);
        toolkit::qt::CaretBlinkLimit limit(100ms);
        QCOMPARE(QApplication::cursorFlashTime(), blinking_);
        // The flash time is global to the application and drops to 0 only after 100 ms without
        // input, so this check waits.
        QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
        if (byClick)
            QTest::mouseClick(&field_, Qt::LeftButton);
        else
            QTest::keyClick(&field_, Qt::Key_5);
        // Checked without waiting: the key or click itself must bring the blinking back before its
        // call returns.
        QCOMPARE(QApplication::cursorFlashTime(), blinking_);
        QTRY_COMPARE(QApplication::cursorFlashTime(), 0); // and stops again
    }

    void endingTheLimitLeavesThePlatformsBlinking()
    {
        {
            toolkit::qt::CaretBlinkLimit limit(10ms);
            // The limit must end while the caret stands still, or the check after the block would
            // pass without its destructor restoring anything.
            QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
        }
        QCOMPARE(QApplication::cursorFlashTime(), blinking_);
    }
};

QTEST_MAIN(CaretBlinkTest)
#include "CaretBlinkTest.moc"
