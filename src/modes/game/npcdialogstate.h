#pragma once
// A non-player character's dialog or shop is open (packets/npcdialog.cpp), and with whom; the
// world input, the menus and the item requests hold back while it is.
#include <cstdint>

#include "modes/game/gamemodeparts.h"

struct NpcDialogState {
  int32_t m_isNpcTalking = 0;
  uint32_t m_npcTalkPartnerId = 0;
  void Reset() { *this = NpcDialogState(); }
};

inline NpcDialogState& GameModeNpcDialog(const CGameMode& mode) { return GameModePart<NpcDialogState>(mode); }
