#include "platform/signals.h"

#include <signal.h>

#include <atomic>

namespace plat {

namespace {
std::atomic<int> g_pending{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

void OnTerminate(int) { g_pending.store(1); }
}  // namespace

void InstallTerminationHandlers() {
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool TakeTerminationRequest() { return g_pending.exchange(0) != 0; }

bool TerminationPending() { return g_pending.load(std::memory_order_relaxed) != 0; }

}  // namespace plat
