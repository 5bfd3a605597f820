/*
 * A global atomic pointer names the one instance that holds the hook; the first instance to claim
 * it registers run with atexit, and later claimants only take over the pointer.
 */
#include "app/ExitHook.h"

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<ExitHook*> g_hook{nullptr};
std::atomic<bool> g_registered{false};

}  // namespace

ExitHook::ExitHook(std::function<void()> onExit)
    : FOnExit(std::move(onExit)), FThread(std::this_thread::get_id())
{
    ExitHook* none = nullptr;
    if (!g_hook.compare_exchange_strong(none, this))
        return;
    FActive = true;
    // exchange keeps atexit from being registered twice when a later instance claims the hook
    // again.
    if (!g_registered.exchange(true))
        std::atexit(&ExitHook::run);
}

ExitHook::~ExitHook()
{
    if (FActive)
        g_hook.store(nullptr);
}

void ExitHook::run()
{
    // Taken once: an exit() from inside the callback ends here.
    ExitHook* hook = g_hook.exchange(nullptr);
    if (!hook || std::this_thread::get_id() != hook->FThread || !hook->FOnExit)
        return;
    hook->FOnExit();
}
