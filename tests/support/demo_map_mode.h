#pragma once
// A game mode on the demo map that MakeDemoMap writes: a world and a camera of its own, the actors'
// hooks pointed at them, the player placed on the map's start cell. The test's data folder must
// hold the map's files.
#include <memory>
#include <string>

#include "actors/actorhooks.h"
#include "core/shell/moderunner.h"
#include "modes/game/gamemode.h"
#include "support/mapset_writers.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace kestest {

// Loads the map into the mode; the reason when the map or its player did not come.
inline std::string EnterDemoMap(CGameMode& mode) {
  if (!CopySceneName(mode.m_mapName, kDemoMapName)) return "the map's name does not fit";
  auto made = std::make_unique<CWorld>();
  made->SetOwner(&mode);
  made->m_showProgress = [](int32_t) {};
  mode.SetWorld(std::move(made));
  mode.SetView(std::make_unique<CView>(mode.GetWorld()));
  ActorHooks.world = [m = &mode] { return m->GetWorld(); };
  ActorHooks.view = [m = &mode] { return m->GetView(); };
  WorldState.StartCellX = kDemoStartCellX;
  WorldState.StartCellY = kDemoStartCellY;
  mode.GetView()->Reset();
  mode.GetWorld()->LoadMap();
  if (!mode.GetWorld()->IsLoaded()) return "the map did not load";
  if (!mode.GetWorld()->m_player) return "the map has no player";
  return "";
}

}  // namespace kestest
