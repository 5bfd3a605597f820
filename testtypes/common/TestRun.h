#pragma once

#include <QElapsedTimer>

#include <functional>
#include <vector>

class TZPM_Machine;

// Who handles the end of a test, declared once per window.
enum class EndOfTestRoute {
    // The main window's handler alone: return question, short curves dropped, comments,
    // automatic save and statistics file.
    MainWindow,
    // The window's own handler, then the link's automatic save; the main window's is off.
    WindowThenAutoSave,
    // The window's own handler first, then the main window's, which saves; the link's own
    // save is left out so the curve is saved once.
    WindowThenMainWindow,
};

// The one place of the test windows that drives the machine link's test state: the start of a
// machine run, the stop, the finished flag, the constant-force mode, the end-of-test routing,
// the machine status and the time base. It also runs a window's start as a list of steps on
// the 20 ms tick, so a wait (approach, settle pause, hold) never blocks the user-interface
// thread, and it sends the stop before anything that could ask the user a question.
class TestRun {
public:
    // Holds the run's machine busy while it lives, when asked to and the machine is idle (the
    // link refuses every command, so nothing is sent while a window's dialog or preview is
    // open); a machine that was not idle is left as it is. At its end the machine goes back to
    // idle only if it is still busy.
    class BusyHold {
    public:
        explicit BusyHold(const TestRun& run, bool hold = true);
        ~BusyHold();
        BusyHold(const BusyHold&) = delete;
        BusyHold& operator=(const BusyHold&) = delete;
        bool held() const { return FMachine != nullptr; }

    private:
        TZPM_Machine* FMachine = nullptr;  // only when held
    };

    // A step of a sequence: answers true when it is done and the next may run; false to be
    // run again at the next tick.
    using Step = std::function<bool()>;

    // Sets the routing for this window's tests; none: nothing to route.
    void attach(TZPM_Machine* machine, EndOfTestRoute route);
    // Routing back to the main window's handler alone, steps dropped, link forgotten.
    void release();
    TZPM_Machine* machine() const { return FMachine; }
    EndOfTestRoute route() const { return FRoute; }

    // Runs the steps at once as far as they go, the rest one call of tick() at a time.
    void begin(std::vector<Step> steps);
    void tick();
    // Whether steps are left to run.
    bool busy() const { return FNext < FSteps.size(); }
    void cancel();

    // Queues the stop now, ahead of any question; the steps given run from the next tick on,
    // once the stop has left the queue (a return question asked while it waited in the queue
    // would hold the machine running until answered).
    void stop(std::vector<Step> afterwards = {});
    // Queues a stop unless one waits in the link's queue already; the steps are left as they
    // are. For a stop asked for by every record that comes in.
    void stopOnce();
    // Whether no stop waits in the link's queue.
    bool stopSent() const;

    // --- the link's test state ----------------------------------------------------------
    void constantForceMode(bool on);
    // Starts a machine run. A run that records nothing (an approach) routes its end to
    // nobody, so no end-of-test work and no save follow it.
    bool startMachine(bool recorded = true);
    // Starts the machine's own cyclic run.
    bool startCycles();
    bool finished() const;

    // --- the link's time base -----------------------------------------------------------
    void startTimeBase();
    void stopTimeBase();
    // Restarted from 0.
    void resetTimeBase();
    // The machine's own time stamps on, or the program's stopwatch.
    void hardwareTimeStamps(bool on);

    // --- building blocks of a sequence ---------------------------------------------------
    static Step once(std::function<void()> action);
    static Step until(std::function<bool()> condition);
    // Done once the given time has passed since the step first ran (0: at once).
    static Step pause(int ms);
    // Done at its second run: lets the next steps wait for the next tick.
    static Step nextTick();

private:
    void applyRoute(bool recorded);

    TZPM_Machine* FMachine = nullptr;
    EndOfTestRoute FRoute = EndOfTestRoute::MainWindow;
    std::vector<Step> FSteps;
    std::size_t FNext = 0;
    // Changes whenever the list is replaced.
    unsigned FGeneration = 0;
};
