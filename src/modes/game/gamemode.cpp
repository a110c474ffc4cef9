#include "modes/game/gamemode.h"

#include "core/moderunner.h"

void CGameMode::Initialize(const char*) {}

int CGameMode::RunLoop() {
  CModeRunner::ChangeMode(0, "login.rsw");
  return 0;
}
