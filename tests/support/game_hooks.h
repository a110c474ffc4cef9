#pragma once
// For tests of code whose result comes from a folder above it (the engine asking the game for a
// chat line, a context value, the language; the context or the window framework asking the game
// mode, the world or a window family): sets the hooks for the test's lifetime, as start-up does.
#include "app/wiring.h"
#include "core/hooks/gamehooks.h"

namespace kestest {

class ScopedGameHooks {
 public:
  ScopedGameHooks() {
    InstallGameHooks();
    InstallLayerHooks();
  }
  ~ScopedGameHooks() {
    ResetGameHooks();
    ResetLayerHooks();
  }
  ScopedGameHooks(const ScopedGameHooks&) = delete;
  ScopedGameHooks& operator=(const ScopedGameHooks&) = delete;
};

}  // namespace kestest
