/*
 * Talks to the simulator's pseudo-terminal slave in raw mode with plain POSIX calls. send loops
 * until every byte is written or a write fails. readOnce, driven by readUntil and readQuiet, waits
 * with poll, marks a hang-up on a failed or empty read, and counts reads that stop mid-line.
 */
#include "PtyClient.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PtyClient::PtyClient(const QString& path)
{
    // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
    FFd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (FFd < 0)
        return;
    termios tio{};
    ::tcgetattr(FFd, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(FFd, TCSANOW, &tio);
}

PtyClient::~PtyClient()
{
    if (FFd >= 0)
        ::close(FFd);
}

void PtyClient::send(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (FFd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(FFd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

bool PtyClient::readOnce(QByteArray& into, int timeoutMs)
{
    pollfd p{FFd, POLLIN, 0};
    const int r = ::poll(&p, 1, timeoutMs);
    if (r <= 0)
        return false;
    char buf[65536];
    const ssize_t n = ::read(FFd, buf, sizeof buf);
    if (n <= 0) {
        if (n < 0 && errno == EINTR)
            return true;
        FHungUp = true; // EIO or end: the other side closed the line
        return false;
    }
    ++reads;
    if (buf[n - 1] != '\r')
        ++partialReads;
    into.append(buf, n);
    return true;
}

QByteArray PtyClient::readQuiet(int quietMs)
{
    return readUntil([](const QByteArray&) { return false; }, quietMs);
}
