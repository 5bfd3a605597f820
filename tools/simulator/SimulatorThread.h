#pragma once

#include "MachineSimulator.h"

#include <QThread>
#include <atomic>

// Runs a MachineSimulator on a thread of its own, so that a client on the calling thread
// (a test, a benchmark) can block or spin its own event loop without starving the machine.
class SimulatorThread {
public:
    explicit SimulatorThread(SimulatorOptions options = {});
    ~SimulatorThread();

    // Starts the thread and waits until the pseudo-terminal is open; false with errorString().
    bool start();
    // Closes the line and ends the thread.
    void stop();

    QString slavePath() const { return FSlavePath; }
    QString errorString() const { return FError; }
    // Valid while started; counters and flags of the simulator may be read from any thread.
    const MachineSimulator* simulator() const { return FSimulator; }

    qint64 recordsSent() const;
    qint64 testsEnded() const;
    bool dropped() const;

    // Runs fn on the simulator's thread and waits for it (for example to change options).
    void runOnSimulatorThread(const std::function<void(MachineSimulator&)>& fn);

private:
    SimulatorOptions FOptions;
    QThread FThread;
    MachineSimulator* FSimulator = nullptr;
    QString FSlavePath;
    QString FError;
    qint64 FFinalRecords = 0, FFinalTests = 0;
    bool FFinalDropped = false;
};
