#pragma once
// Helpers for tests that meet a modal box: the box runs a nested event loop, so the test acts on it
// from a timer that fires inside that loop.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace testing_boxes {

// What became of a box that the test acted on.
struct BoxOutcome {
    bool appeared = false;
    bool closedByAction = false;
};

// Schedules `act` for the box that `open` shows; when `act` leaves the box open, OK closes it
// afterwards so that `open` returns. Then returns what happened.
inline BoxOutcome ActOnBox(const std::function<void()>& open, const std::function<void(QDialog&)>& act)
{
    auto outcome = std::make_shared<BoxOutcome>();
    QTimer::singleShot(0, [outcome, act] {
        QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        outcome->appeared = true;
        act(*box);
        QTimer::singleShot(50, [outcome, box] {
            if (box && box->isVisible()) {
                if (auto* ok = box->findChild<QPushButton*>())
                    ok->click();
                else
                    box->reject();
            } else {
                outcome->closedByAction = true;
            }
        });
    });
    open();
    QTest::qWait(100); // lets the check above run while the outcome is still looked at
    return *outcome;
}

} // namespace testing_boxes
