#pragma once
// For tests of engine code whose result comes from the game (a chat line, a context value, the
// language): sets the game's hooks for the test's lifetime, as start-up does.
#include "app/wiring.h"
#include "core/hooks/gamehooks.h"

namespace kestest {

class ScopedGameHooks {
 public:
  ScopedGameHooks() { InstallGameHooks(); }
  ~ScopedGameHooks() { ResetGameHooks(); }
  ScopedGameHooks(const ScopedGameHooks&) = delete;
  ScopedGameHooks& operator=(const ScopedGameHooks&) = delete;
};

}  // namespace kestest
