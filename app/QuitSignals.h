#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGINT, SIGHUP and SIGQUIT (a shutdown, Ctrl-C, the terminal closed, Ctrl-\)
// taken to the event loop: the handler
// only writes a byte into a socket pair, and the callback runs on the user-interface thread
// where the program can stop a test and save before it ends. One instance at a time; the
// signals' previous handlers come back when it is destroyed.
class QuitSignals : public QObject {
public:
    explicit QuitSignals(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // False when the signals could not be taken over (they then end the program as before).
    bool isActive() const { return FActive; }

private:
    void onReadable();

    std::function<void(int)> FOnSignal;
    QSocketNotifier* FNotifier = nullptr;
    bool FActive = false;
};
