#pragma once
// What waits for the server's answer to the player's item and skill uses on one map visit: the
// marks the answers clear and the time of the last use.
#include <cstdint>

#include "modes/game/gamemodeparts.h"

struct UseWaitState {
  // An item use waits for the server's answer; a revival forgets it.
  uint8_t m_isItemUsePending = 0;
  // Marks that an item 607 is in play; the player's confirmed use of one clears it.
  uint8_t m_item607Mark = 0;
  // Set when a skill is used; an actor's status change that frees it clears it.
  uint8_t m_isSkillUsePending = 0;
  // Set while a skill raise waits for the server's answer (a raised or changed skill).
  uint8_t m_isSkillRaisePending = 0;
  // When the last item or skill use was asked for; the next waits until 2,000 ms after it.
  uint32_t m_lastUseTime = 0;

  void Reset() { *this = UseWaitState(); }
};

inline UseWaitState& GameModeUseWait(const CGameMode& mode) { return GameModePart<UseWaitState>(mode); }
