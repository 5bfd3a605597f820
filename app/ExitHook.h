#pragma once

#include <functional>
#include <thread>

// exit() called while the program runs, from inside a library: Qt ends the program so when it
// loses its display. Everything but the display is still there (main()'s objects are not
// destroyed by exit()), so the callback can keep what a test has measured before the process
// ends. It runs from an exit handler registered when the first instance is made, that is after
// the program's set-up, so it runs before the destructors of the statics made until then and
// before the emergency stop's exit handler; only on the thread that made the instance, and
// never twice. Fatal signals run no exit handlers: nothing is kept after a crash.
//
// One instance at a time; it is disarmed when destroyed, so an orderly end (main() returning)
// runs nothing.
class ExitHook {
public:
    explicit ExitHook(std::function<void()> onExit);
    ~ExitHook();
    ExitHook(const ExitHook&) = delete;
    ExitHook& operator=(const ExitHook&) = delete;

    // False when another instance holds the hook.
    bool isActive() const { return FActive; }

private:
    static void run();

    std::function<void()> FOnExit;
    std::thread::id FThread;
    bool FActive = false;
};
