/*
 * Installs one handler for each listed signal, saving each old action at the same index of
 * previous, and later puts those saved actions back.
 */
#include "platform/SignalHandlers.h"

void InstallSignalHandlers(const int* numbers, std::size_t count, void (*handler)(int), int flags,
                           struct sigaction* previous)
{
    struct sigaction action {};
    action.sa_handler = handler;
    // An empty mask adds no other signals to those blocked while the handler runs.
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    for (std::size_t i = 0; i < count; ++i)
        ::sigaction(numbers[i], &action, &previous[i]);
}

void RestoreSignalHandlers(const int* numbers, std::size_t count, const struct sigaction* previous)
{
    for (std::size_t i = 0; i < count; ++i)
        ::sigaction(numbers[i], &previous[i], nullptr);
}
