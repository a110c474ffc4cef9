#pragma once
// The open context menu (requests/menurequests_menu.cpp): its command ids in row order, the id
// and the name it was opened for.
#include <cstdint>
#include <string>
#include <vector>

#include "modes/game/gamemodeparts.h"

struct ActorMenuState {
  std::vector<int32_t> m_menuCommands;
  uint32_t m_menuTargetId = 0;
  std::string m_menuTargetName;
  void Reset() { *this = ActorMenuState(); }
};

inline ActorMenuState& GameModeActorMenu(const CGameMode& mode) { return GameModePart<ActorMenuState>(mode); }
