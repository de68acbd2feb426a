/*
 * Brings the ending signals and the session manager's request to one handler. The constructor
 * opens the pipe before it installs the signal actions, and the destructor restores the default
 * actions before it closes the pipe, so no signal meets a closed end. The pipe is shared by the
 * whole process.
 */
#include "ui/toolkit/qt/QtEndOfSession.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace toolkit::qt {

namespace {

int SignalPipe[2] = {-1, -1};
constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void OnEndingSignal(int)
{
    // write can change errno, which the interrupted code may be about to read.
    int saved = errno;
    char byte = 1;
    // Nothing else is safe here; a full pipe means the news is on its way already.
    [[maybe_unused]] ssize_t written = write(SignalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

EndOfSession::EndOfSession()
{
    // Non-blocking ends keep the signal handler from stalling and let the loop in SignalArrived
    // stop once the pipe is empty.
    if (pipe2(SignalPipe, O_NONBLOCK | O_CLOEXEC) == 0) {
        notifier_ = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &EndOfSession::SignalArrived);
        struct sigaction action = {};
        action.sa_handler = OnEndingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : EndingSignals)
            sigaction(signal, &action, nullptr);
    }
    // Without a session manager this never fires.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SessionEnding(); });
}

EndOfSession::~EndOfSession()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : EndingSignals)
        sigaction(signal, &action, nullptr);
    delete notifier_;
    for (int& end : SignalPipe) {
        if (end >= 0)
            close(end);
        end = -1;
    }
}

void EndOfSession::SignalArrived()
{
    // Signals close together, say SIGHUP then SIGTERM, are drained at once and give one call.
    char bytes[16];
    while (read(SignalPipe[0], bytes, sizeof bytes) > 0) {
    }
    SessionEnding();
}

void EndOfSession::SessionEnding()
{
    if (handler_)
        handler_();
}

} // namespace toolkit::qt
