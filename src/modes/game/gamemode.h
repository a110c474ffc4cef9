#pragma once
// The game mode: the player's character on a map.
//
// Minimal form: there is no map to enter yet, so it hands control back to the login mode.
#include "core/mode.h"

class CGameMode : public CMode {
 public:
  int RunLoop() override;
  void Initialize(const char* sceneName) override;
};
