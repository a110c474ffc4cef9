#pragma once
// The game mode: the player's character on a map.
//
// Minimal form: there is no map to enter yet, so it hands control back to the login mode.
#include "core/mode.h"

class CGameMode : public CMode {
 public:
  int RunLoop() override;
  void Initialize(const char* sceneName) override;
  // Frees the map's models, description and cell grid that nobody holds, then whatever has not been
  // asked for within the keep time.
  void Shutdown() override;
};
