#include "context/combatvalues.h"

CombatValues CombatState;

void SetDelayValue(int32_t id, int32_t value) { CombatState.delayValues[id] = value; }

int16_t GetTableCell3D(int32_t job, int32_t row, int32_t level) {
  const auto it = CombatState.petCommentTable.find({job, row, level});
  return it == CombatState.petCommentTable.end() ? int16_t{0} : it->second;
}
