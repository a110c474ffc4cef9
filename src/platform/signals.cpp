#include "platform/signals.h"

#include <signal.h>

#include <atomic>

namespace plat {

namespace {
std::atomic<int> g_pending{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

void OnTerminate(int) { g_pending.store(1); }

// What the handlers replaced, kept from the first installation on (a second one would keep ours).
struct Replaced {
  bool kept = false;
  struct sigaction term {};
  struct sigaction interrupt {};
};
Replaced g_replaced;
}  // namespace

void InstallTerminationHandlers() {
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  const bool keep = !g_replaced.kept;
  sigaction(SIGTERM, &action, keep ? &g_replaced.term : nullptr);
  sigaction(SIGINT, &action, keep ? &g_replaced.interrupt : nullptr);
  g_replaced.kept = true;
}

void ResetTerminationHandlers() {
  if (g_replaced.kept) {
    sigaction(SIGTERM, &g_replaced.term, nullptr);
    sigaction(SIGINT, &g_replaced.interrupt, nullptr);
    g_replaced.kept = false;
  }
  g_pending.store(0);
}

bool TakeTerminationRequest() { return g_pending.exchange(0) != 0; }

bool TerminationPending() { return g_pending.load(std::memory_order_relaxed) != 0; }

}  // namespace plat
