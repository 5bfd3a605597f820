/*
 * Takes quit signals to the event loop: forward writes each signal's number as one byte into one
 * end of a socket pair, and a read notifier on the other end hands every byte to the callback on
 * the user-interface thread. The descriptors and saved handlers are globals shared with the
 * handler, so only the first live instance installs anything; its destructor restores the old
 * handlers and resets the descriptors to -1, letting a later instance take over.
 */
#include "app/QuitSignals.h"

#include "platform/SignalHandlers.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// -1 in both means no instance holds the signals.
int g_fds[2] = {-1, -1};
// A shutdown, Ctrl-C, the terminal closed, Ctrl-\ in the terminal.
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
struct sigaction g_previous[std::size(kQuitSignals)];

void forward(int signal)
{
    // Only async-signal-safe calls here.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // The write end is non-blocking, so a full pair drops the byte rather than blocking inside the
    // handler.
    [[maybe_unused]] const ssize_t n = ::write(g_fds[0], &byte, 1);
    errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), FOnSignal(std::move(onSignal))
{
    if (g_fds[0] >= 0)
        return;  // another instance holds the signals
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) {
        // A failed pair leaves FActive false and the descriptors free for a later attempt.
        g_fds[0] = g_fds[1] = -1;
        return;
    }
    ::fcntl(g_fds[0], F_SETFL, ::fcntl(g_fds[0], F_GETFL) | O_NONBLOCK);
    FNotifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] { onReadable(); });

    InstallSignalHandlers(kQuitSignals, std::size(kQuitSignals), forward, SA_RESTART, g_previous);
    FActive = true;
}

QuitSignals::~QuitSignals()
{
    if (!FActive)
        return;
    // Restored before closing, so forward never writes to a closed descriptor.
    RestoreSignalHandlers(kQuitSignals, std::size(kQuitSignals), g_previous);
    delete FNotifier;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void QuitSignals::onReadable()
{
    unsigned char bytes[16];
    // At most 16 bytes per wake-up; any left over keep the socket readable, so the notifier fires
    // again.
    const ssize_t n = ::read(g_fds[1], bytes, sizeof bytes);
    for (ssize_t i = 0; i < n; ++i)
        if (FOnSignal)
            FOnSignal(bytes[i]);
}
