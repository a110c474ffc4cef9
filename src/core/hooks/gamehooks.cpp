#include "core/hooks/gamehooks.h"

namespace {

GameHooks g_hooks;

}  // namespace

GameHooks& Hooks() { return g_hooks; }

void ResetGameHooks() { g_hooks = GameHooks(); }
