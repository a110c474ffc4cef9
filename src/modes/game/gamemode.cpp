#include "modes/game/gamemode.h"

#include "core/moderunner.h"
#include "resources/resourcecache.h"

void CGameMode::Initialize(const char*) {}

int CGameMode::RunLoop() {
  CModeRunner::ChangeMode(0, "login.rsw");
  return 0;
}

void CGameMode::Shutdown() {
  CResourceCache* cache = InstanceCResourceCache();
  cache->UnloadType("rsm");
  cache->UnloadType("rsw");
  cache->UnloadType("gat");
  cache->UnloadExpired();
}
