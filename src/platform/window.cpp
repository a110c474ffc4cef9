#include "platform/window.h"

#include <atomic>

namespace plat {

namespace {
NullWindowService g_nullWindow;
std::atomic<IWindowService*> g_window{&g_nullWindow};
}  // namespace

IWindowService& Window() { return *g_window.load(); }

void SetWindowService(IWindowService* service) { g_window.store(service ? service : &g_nullWindow); }

}  // namespace plat
