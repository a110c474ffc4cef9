#pragma once
// What the combat and departure handlers keep between packets beside the client context's values:
// the map-kind mark of kinds 5 and 6 and the chat rooms' owners by room id (both of the map the
// mode shows; map entry starts them afresh), the delay end each actor id was given, and the
// player's rank with the moment it reached rank 1 (0: it holds another rank).
#include <cstdint>
#include <map>

class CGameMode;

struct CombatModeState {
  uint8_t mapKindMark = 0;
  std::map<uint32_t, uint32_t> chatRoomOwners;
  std::map<int32_t, uint32_t> delayEnds;
  int32_t playerRank = 0;
  int32_t playerRankPoints = 0;
  uint32_t rankOneSince = 0;

  // Map entry: the values of the map go.
  void ForgetMap() {
    mapKindMark = 0;
    chatRoomOwners.clear();
    delayEnds.clear();
  }
  void Reset() { *this = CombatModeState(); }
};
extern CombatModeState CombatModeValues;

// The player's death sets two flags of the mode whose readers have not landed: this step stands
// for them.
inline void SetPlayerDeathFlags(CGameMode&) {}
