// The handlers of the ground items and skill objects build nothing from a recording yet: their
// records are read at their size and left until those handlers come.
#include "modes/game/packets/replaystates.h"

namespace replaystates {

void ReadGroundItemState(std::span<const uint8_t, kGroundItemSize>) {}
void ReadSkillObjectState(std::span<const uint8_t, kSkillObjectSize>) {}
void ReadSkillObjectLongState(std::span<const uint8_t, kSkillObjectLongSize>) {}

}  // namespace replaystates
