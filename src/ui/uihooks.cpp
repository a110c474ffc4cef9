#include "ui/uihooks.h"

namespace {

UIHooks g_hooks;

}  // namespace

UIHooks& GetUIHooks() { return g_hooks; }

void ResetUIHooks() { g_hooks = UIHooks(); }
