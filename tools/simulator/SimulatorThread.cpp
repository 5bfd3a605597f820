/*
 * Owns a QThread and a MachineSimulator that lives on it. Creation checks, start, deletion and
 * caller-supplied work all reach the simulator through blocking queued calls, so the object is
 * touched on its own thread while the caller waits. On stop the counters are copied into fields,
 * so the getters keep answering after the simulator is gone.
 */
#include "SimulatorThread.h"

#include <QMetaObject>

SimulatorThread::SimulatorThread(SimulatorOptions options) : FOptions(std::move(options)) {}

SimulatorThread::~SimulatorThread()
{
    stop();
}

bool SimulatorThread::start()
{
    // A second start while running reports success without making a second thread.
    if (FSimulator)
        return true;
    // The thread must already be running before the blocking call below, or nothing would process
    // the queued lambda.
    FThread.start();
    auto* simulator = new MachineSimulator(FOptions);
    simulator->moveToThread(&FThread);
    bool ok = false;
    QMetaObject::invokeMethod(simulator, [&] { ok = simulator->start(); }, Qt::BlockingQueuedConnection);
    if (!ok) {
        FError = simulator->errorString();
        // The failed simulator is deleted on its own thread before the thread is told to quit.
        QMetaObject::invokeMethod(simulator, [simulator] { delete simulator; }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
        return false;
    }
    FSlavePath = simulator->slavePath();
    FSimulator = simulator;
    return true;
}

void SimulatorThread::stop()
{
    if (!FSimulator)
        return;
    MachineSimulator* simulator = FSimulator;
    // Counters are read on the simulator's thread just before deletion, so the getters return
    // final values afterwards.
    QMetaObject::invokeMethod(simulator, [this, simulator] {
        FFinalRecords = simulator->recordsSent();
        FFinalTests = simulator->testsEnded();
        FFinalDropped = simulator->dropped();
        delete simulator;
    }, Qt::BlockingQueuedConnection);
    FSimulator = nullptr;
    FThread.quit();
    FThread.wait();
}

qint64 SimulatorThread::recordsSent() const
{
    return FSimulator ? FSimulator->recordsSent() : FFinalRecords;
}

qint64 SimulatorThread::testsEnded() const
{
    return FSimulator ? FSimulator->testsEnded() : FFinalTests;
}

bool SimulatorThread::dropped() const
{
    return FSimulator ? FSimulator->dropped() : FFinalDropped;
}

void SimulatorThread::runOnSimulatorThread(const std::function<void(MachineSimulator&)>& fn)
{
    if (!FSimulator)
        return;
    MachineSimulator* simulator = FSimulator;
    // Capturing fn by reference holds because the caller blocks until the lambda has run.
    QMetaObject::invokeMethod(simulator, [&] { fn(*simulator); }, Qt::BlockingQueuedConnection);
}
