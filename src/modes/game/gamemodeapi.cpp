#include "modes/game/gamemodeapi.h"

#include "modes/game/gamemode.h"

intptr_t SendGameModeMsg(CGameMode& mode, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  return mode.HandleMessage(message, a1, a2, a3, a4);
}

CWorld* GameModeWorld(CGameMode& mode) { return mode.GetWorld(); }

CView* GameModeView(CGameMode& mode) { return mode.GetView(); }
