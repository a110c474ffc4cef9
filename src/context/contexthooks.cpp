#include "context/contexthooks.h"

namespace {

ContextHooks g_hooks;

}  // namespace

ContextHooks& GetContextHooks() { return g_hooks; }

void ResetContextHooks() { g_hooks = ContextHooks(); }
