#pragma once

#include <csignal>
#include <cstddef>

// One handler for several signals at once, and the handlers they had before back again.
// previous holds count entries, one per signal, in the order given.
void InstallSignalHandlers(const int* numbers, std::size_t count, void (*handler)(int), int flags,
                           struct sigaction* previous);
void RestoreSignalHandlers(const int* numbers, std::size_t count, const struct sigaction* previous);
