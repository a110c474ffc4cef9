#include "app/wiring.h"

#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "modes/game/gamemode.h"
#include "modes/login/loginmode.h"

namespace {

CMode* CreateMode(int type) {
  if (type == kModeGame) return new CGameMode();
  return new CLoginMode();
}

}  // namespace

void WireGame() {
  CModeRunner::SetModeFactory(CreateMode);
  InstallGameHooks();
  InstallLayerHooks();
}
