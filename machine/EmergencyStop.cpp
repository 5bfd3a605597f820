#include "machine/EmergencyStop.h"

#include "platform/SignalHandlers.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace {

std::atomic<int> g_port{-1};
std::atomic<bool> g_moving{false};
std::atomic<bool> g_installed{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "read from a signal handler");

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_previous[std::size(kFatalSignals)];

// Room for the handler when the stack itself overflowed.
alignas(16) char g_signalStack[64 * 1024];

void onFatalSignal(int signal)
{
    const int saved = errno;
    EmergencyStop::stopIfMoving();
    errno = saved;
    // The action the signal had before: the process ends of it as it would have without us.
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        if (kFatalSignals[i] == signal)
            ::sigaction(signal, &g_previous[i], nullptr);
    ::raise(signal);
}

void onExit()
{
    EmergencyStop::stopIfMoving();
}

}  // namespace

namespace EmergencyStop {

void install()
{
    if (g_installed.exchange(true))
        return;
    // An alternate stack only where none is set (a sanitizer brings its own).
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t own{};
        own.ss_sp = g_signalStack;
        own.ss_size = sizeof g_signalStack;
        ::sigaltstack(&own, nullptr);
    }
    InstallSignalHandlers(kFatalSignals, std::size(kFatalSignals), onFatalSignal, SA_ONSTACK, g_previous);
    std::atexit(onExit);
}

bool installed()
{
    return g_installed.load();
}

void setPort(int descriptor)
{
    g_port.store(descriptor);
}

void setMoving(bool moving)
{
    g_moving.store(moving);
}

bool moving()
{
    return g_moving.load();
}

bool stopIfMoving() noexcept
{
    const int port = g_port.load();
    if (port < 0 || !g_moving.load())
        return false;
    const char* next = kStopCommand;
    std::size_t left = sizeof kStopCommand - 1;
    // A port opened non-blocking may take the bytes in parts; a short wait for room, no more.
    for (int attempts = 0; left > 0 && attempts < 1000; ++attempts) {
        const ssize_t n = ::write(port, next, left);
        if (n > 0) {
            next += n;
            left -= std::size_t(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            const timespec pause{0, 1000000};
            ::nanosleep(&pause, nullptr);
        }
    }
    if (left > 0)
        return false;
    // The bytes reach the line before the process is gone.
    ::tcdrain(port);
    return true;
}

}  // namespace EmergencyStop
