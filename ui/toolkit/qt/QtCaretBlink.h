#pragma once
// The caret blinks only while the user works: after some time without a key or a click it stops
// (steadily shown), as GTK desktops do after 10 s, and blinks again on the next key or click. So
// an idle program with the focus in a field takes no wake-ups at all.

#include <QObject>
#include <QTimer>

#include <chrono>

namespace toolkit::qt {

class CaretBlinkLimit : public QObject {
public:
    // Watches the application's input from now on; the blinking period is the platform's.
    explicit CaretBlinkLimit(std::chrono::milliseconds idleLimit);
    ~CaretBlinkLimit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Stop();

    int flashTime_; // the platform's full blinking period in ms; 0 when it never blinks
    QTimer idle_;
};

} // namespace toolkit::qt
