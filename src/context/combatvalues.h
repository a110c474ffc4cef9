#pragma once
// What the client context keeps for the combat and departure packets: the delay the server last
// gave each actor id, the pet comment values by pet job, row and gauge level, and whether a timed
// state of the player restored from a replay runs.
#include <cstdint>
#include <map>
#include <tuple>

struct CombatValues {
  std::map<int32_t, int32_t> delayValues;
  std::map<std::tuple<int32_t, int32_t, int32_t>, int16_t> petCommentTable;
  uint8_t isPlayerTimerRunning = 0;

  // The pet comment value of the pet job, row and gauge level; 0 where the table has none.
  int16_t PetComment(int32_t job, int32_t row, int32_t level) const {
    const auto it = petCommentTable.find({job, row, level});
    return it == petCommentTable.end() ? int16_t{0} : it->second;
  }
  void Reset() { *this = CombatValues(); }
};

// The context's m_combatValues, null before the context is made (contextaccess.cpp).
CombatValues* ContextCombatValues();
