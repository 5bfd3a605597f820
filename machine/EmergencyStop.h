#pragma once

// The last stop for a moving machine when the program ends without its orderly shutdown: a
// fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) or exit() called from inside a
// library (Qt ends the program so when it loses its display). Nothing is saved there: the
// process is in no state for it, and only the stop matters.
//
// The guarded link (TZPM_Machine::setEmergencyStopGuard) keeps the descriptor of its open port
// and whether the machine moves here, in lock-free atomics, so that the handlers need nothing
// but write(). A fatal signal then takes the action it had before (the default: the process
// dies of it, with its core), so the end looks as it would have without the handler.
namespace EmergencyStop {

// The stop command as the link queues it and writes it straight to the port.
inline constexpr char kStopCommand[] = "H$";

// Installs the fatal-signal handlers and the exit handler, once per process (the program
// entry; a test's child process). Later calls do nothing.
void install();
// Whether install() has run.
bool installed();

// The descriptor of the guarded link's open port; -1: none (closed, or about to close).
void setPort(int descriptor);
// Whether the machine moves (a test, a jog, a return), as the guarded link knows it.
void setMoving(bool moving);
// What the handlers would read now: whether the guarded link said the machine moves.
bool moving();

// The stop written straight to the port when one is set and the machine moves. Only
// async-signal-safe calls; answers whether the whole command was written.
bool stopIfMoving() noexcept;

}  // namespace EmergencyStop
