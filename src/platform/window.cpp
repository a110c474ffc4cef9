#include "platform/window.h"

#include <atomic>

#include "platform/clock.h"

namespace plat {

namespace {
NullWindowService g_nullWindow;
std::atomic<IWindowService*> g_window{&g_nullWindow};
}  // namespace

bool IWindowService::WaitMessage(uint32_t timeoutMs) {
  Clock().Sleep(timeoutMs);
  return false;
}

IWindowService& Window() { return *g_window.load(); }

void SetWindowService(IWindowService* service) { g_window.store(service ? service : &g_nullWindow); }

}  // namespace plat
