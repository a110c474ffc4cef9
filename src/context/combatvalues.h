#pragma once
// What the combat and departure packets keep of the client's state: the delay the server last
// gave each actor id, the pet comment values by pet job, row and gauge level, and whether a timed
// state of the player restored from a replay runs. One process-wide struct with Reset, as the
// client context keeps such values for the whole session.
#include <cstdint>
#include <map>
#include <tuple>

struct CombatValues {
  std::map<int32_t, int32_t> delayValues;
  std::map<std::tuple<int32_t, int32_t, int32_t>, int16_t> petCommentTable;
  uint8_t isPlayerTimerRunning = 0;

  void Reset() { *this = CombatValues(); }
};
extern CombatValues CombatState;

// Inserts or overwrites the delay of the id.
void SetDelayValue(int32_t id, int32_t value);
// The pet comment value of the pet job, row and gauge level; 0 where the table has none.
int16_t GetTableCell3D(int32_t job, int32_t row, int32_t level);
