#include "ui/toolkit/qt/QtEndOfSession.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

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

// Whether the program's windows still stand; Qt's X connection handler may end the process then.
std::atomic<bool> WindowsStanding = false;

bool XConnectionBroken()
{
    auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr && x11->connection() != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

// Qt calls exit(1) when the X connection breaks (the session's end, the server gone). Tearing the
// widgets down from inside exit, under Qt's own half-ended state, crashes; the session is over and
// nothing is left to save, so the process ends here, before any destructor, as a logout ends it.
extern "C" void EndWhenTheXConnectionBroke()
{
    if (!WindowsStanding.load() || !XConnectionBroken())
        return;
    std::fflush(nullptr);
    _exit(0);
}

} // namespace

EndOfSession::EndOfSession()
{
    static const bool registered = std::atexit(EndWhenTheXConnectionBroke) == 0;
    (void)registered;
    WindowsStanding = true;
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
    WindowsStanding = false;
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
