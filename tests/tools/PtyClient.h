#pragma once

#include <QByteArray>
#include <QString>

// A plain POSIX client of a pseudo-terminal, for talking to a simulator that runs on a
// thread of its own: raw mode, blocking reads with a timeout.
class PtyClient {
public:
    explicit PtyClient(const QString& path);
    ~PtyClient();
    bool isOpen() const { return FFd >= 0; }

    void send(const QByteArray& bytes);
    // Reads until `done` says the bytes so far are complete, the line hangs up, or nothing
    // arrives for `quietMs`. Each read() is counted in reads.
    template <class Done> QByteArray readUntil(Done done, int quietMs = 3000);
    // Reads what arrives until the line is quiet for `quietMs`.
    QByteArray readQuiet(int quietMs = 150);
    bool hungUp() const { return FHungUp; }
    int reads = 0;
    int partialReads = 0; // reads that ended inside a line (not on CR)

private:
    bool readOnce(QByteArray& into, int timeoutMs);
    int FFd = -1;
    bool FHungUp = false;
};

template <class Done> QByteArray PtyClient::readUntil(Done done, int quietMs)
{
    QByteArray all;
    while (!done(all) && !FHungUp)
        if (!readOnce(all, quietMs))
            break;
    return all;
}
