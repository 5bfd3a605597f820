#include "testtypes/common/TestRun.h"

#include "machine/TZPM_Machine.h"

#include <memory>

namespace {

// How long a stop may take to leave the port before the window goes on (a dead line).
constexpr int kStopFlushMs = 500;

}  // namespace

void TestRun::attach(TZPM_Machine* machine, EndOfTestRoute route)
{
    FMachine = machine;
    FRoute = route;
    applyRoute(true);
}

void TestRun::release()
{
    cancel();
    if (FMachine) {
        // The next window starts from the main window's handling, whatever this one used.
        FMachine->setEOT_UnitFlag(false);
        FMachine->setEOT_MainFlag(true);
    }
    FMachine = nullptr;
}

void TestRun::applyRoute(bool recorded)
{
    if (!FMachine)
        return;
    FMachine->setEOT_UnitFlag(recorded && FRoute != EndOfTestRoute::MainWindow);
    FMachine->setEOT_MainFlag(recorded && FRoute != EndOfTestRoute::WindowThenAutoSave);
}

void TestRun::begin(std::vector<Step> steps)
{
    ++FGeneration;
    FSteps = std::move(steps);
    FNext = 0;
    tick();
}

void TestRun::tick()
{
    // Steps run in order until one has to wait; a step that replaces the list (a stop) hands
    // the new list to the next tick.
    while (FNext < FSteps.size()) {
        const unsigned generation = FGeneration;
        // A copy: the step may replace the list it belongs to.
        const Step step = FSteps[FNext];
        if (!step() || generation != FGeneration)
            return;
        ++FNext;
    }
}

void TestRun::cancel()
{
    ++FGeneration;
    FSteps.clear();
    FNext = 0;
}

void TestRun::stop(std::vector<Step> afterwards)
{
    cancel();
    if (!FMachine)
        return;
    std::vector<Step> steps;
    // A link that refuses commands now (offline, busy) gets the stop as soon as it takes one.
    if (!FMachine->stop())
        steps.push_back([this] { return FMachine && FMachine->stop(); });
    if (!afterwards.empty() || !steps.empty()) {
        steps.push_back(until([this] { return stopSent(); }));
        // Out of the queue is not yet on the line: a port may still hold the bytes, and a
        // question asked now would keep them there until it is answered.
        steps.push_back(once([this] {
            if (FMachine && FMachine->transport())
                FMachine->transport()->flush(kStopFlushMs);
        }));
    }
    for (Step& s : afterwards)
        steps.push_back(std::move(s));
    ++FGeneration;
    FSteps = std::move(steps);
    FNext = 0;
}

void TestRun::stopOnce()
{
    if (FMachine && !FMachine->StopQueued())
        FMachine->stop();
}

bool TestRun::stopSent() const
{
    return !FMachine || !FMachine->StopQueued();
}

TestRun::BusyHold::BusyHold(const TestRun& run, bool hold)
{
    TZPM_Machine* machine = run.FMachine;
    if (!hold || !machine || machine->MachineStatus() != TZPM_Machine::StatusIdle)
        return;
    FMachine = machine;
    FMachine->setMachineStatus(TZPM_Machine::StatusBusy);
}

TestRun::BusyHold::~BusyHold()
{
    // Something else may have set the status meanwhile (the line lost): that one stands.
    if (FMachine && FMachine->MachineStatus() == TZPM_Machine::StatusBusy)
        FMachine->setMachineStatus(TZPM_Machine::StatusIdle);
}

void TestRun::constantForceMode(bool on)
{
    if (FMachine)
        FMachine->SetConstantForceMode(on);
}

bool TestRun::startMachine(bool recorded)
{
    if (!FMachine)
        return false;
    applyRoute(recorded);
    FMachine->setIsTestFinished(false);
    return FMachine->start();
}

bool TestRun::startCycles()
{
    if (!FMachine)
        return false;
    applyRoute(true);
    FMachine->setIsTestFinished(false);
    return FMachine->StartHysteresisTest();
}

bool TestRun::finished() const
{
    return FMachine && FMachine->IsTestFinished();
}

void TestRun::startTimeBase()
{
    if (FMachine)
        FMachine->TimerStart();
}

void TestRun::stopTimeBase()
{
    if (FMachine)
        FMachine->TimerStop();
}

void TestRun::resetTimeBase()
{
    if (FMachine)
        FMachine->TimerReset();
}

void TestRun::hardwareTimeStamps(bool on)
{
    if (FMachine)
        FMachine->SetHWTimeStampActive(on);
}

TestRun::Step TestRun::once(std::function<void()> action)
{
    return [action = std::move(action)] {
        action();
        return true;
    };
}

TestRun::Step TestRun::until(std::function<bool()> condition)
{
    return condition;
}

TestRun::Step TestRun::pause(int ms)
{
    auto clock = std::make_shared<QElapsedTimer>();
    return [clock, ms] {
        if (!clock->isValid())
            clock->start();
        return clock->elapsed() >= ms;
    };
}

TestRun::Step TestRun::nextTick()
{
    auto seen = std::make_shared<bool>(false);
    return [seen] {
        const bool done = *seen;
        *seen = true;
        return done;
    };
}
