#pragma once
// The end of the user's session as the program learns it on Linux: SIGTERM, SIGHUP and SIGINT, and
// the session manager's request to end. A signal handler only writes one byte into a pipe; the
// event loop reads it and calls the handler on the GUI thread. A broken X connection (the server
// gone with the session) ends the process with exit code 0 before anything is torn down.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace toolkit::qt {

class EndOfSession : public QObject {
    Q_OBJECT
public:
    EndOfSession();
    ~EndOfSession() override;

    void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    void SignalArrived();
    void SessionEnding();

    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> handler_;
};

} // namespace toolkit::qt
