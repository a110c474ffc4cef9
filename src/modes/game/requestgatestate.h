#pragma once
// What the requests keep between two asks (requests/): input locked after a lost connection, the
// held action of the world input and its two targets, the actors' reports, the trade, status and
// emotion asks still unanswered, and whether the player is dead.
#include <cstdint>
#include <map>
#include <utility>

#include "modes/game/gamemodeparts.h"

struct RequestGateState {
  int32_t m_isInputLocked = 0;
  uint32_t m_inputLockTime = 0;
  int32_t m_isActionHeld = 0;
  int32_t m_heldPcTargetId = 0;
  int32_t m_heldMobTargetId = 0;
  std::map<int32_t, std::pair<int32_t, int32_t>> m_actorReports;
  // Trade and shops (requests/traderequests*.cpp, packets/tradechat.cpp, tradebetween.cpp).
  int32_t m_isTradeAddPending = 0;
  int32_t m_tradeAddAmount = 0;
  uint32_t m_lastShopOpenTime = 0;
  // Status, emotions and the illustration (requests/systemrequests*.cpp).
  int32_t m_isStatusRequestPending = 0;
  int32_t m_isEmotionPending = 0;
  uint32_t m_lastEmotionTime = 0;
  int32_t m_isDead = 0;
  void Reset() { *this = RequestGateState(); }
};

inline RequestGateState& GameModeRequestGates(const CGameMode& mode) { return GameModePart<RequestGateState>(mode); }
