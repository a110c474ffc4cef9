#pragma once
// One skill of a skill list packet, as the packet decoders hand it to the game mode.
#include <cstdint>

struct SkillListEntry {
  int32_t skillId = 0;
  int32_t targetKind = 0;
  int32_t level = 0;
  int32_t spCost = 0;
  int32_t range = 0;
  int32_t upgradable = 0;
};
