#pragma once
// The states of the packet handlers that a recording carries in its chunks: the ground items
// (record 207 of chunk 15) and the ground skill objects (records 205 and 206 of chunk 16). Each
// reader takes one record's payload at its fixed size; playback builds the objects from them before
// the recorded packets begin.
#include <cstddef>
#include <cstdint>
#include <span>

namespace replaystates {

inline constexpr size_t kGroundItemSize = 19;
inline constexpr size_t kSkillObjectSize = 16;
inline constexpr size_t kSkillObjectLongSize = 97;

// The item-appear handler's state.
void ReadGroundItemState(std::span<const uint8_t, kGroundItemSize> record);
// The skill-object handlers' states, short and long form.
void ReadSkillObjectState(std::span<const uint8_t, kSkillObjectSize> record);
void ReadSkillObjectLongState(std::span<const uint8_t, kSkillObjectLongSize> record);

}  // namespace replaystates
