#pragma once
// The number spaces of skill ids, item types and gauge levels.
#include <cstdint>

#include "context/chatcommandswitch.h"

struct IdRules {
  static bool IsHomunSkillId(int32_t skillId);
  static bool IsMercenarySkillId(int32_t skillId);
  static bool IsGuildSkillId(int32_t skillId);
  static bool IsHiddenNameSkill(int32_t skillId);
  static bool IsSkillWithoutSpCost(int32_t skillId);
  static bool IsPetEggItem(int32_t itemNumber);
  static bool IsUsableItemType(int32_t type);
  static bool IsItemTypeInSet(int32_t type);
  static bool IsEtcItemType(int32_t type);
  static bool IsItemType18(int32_t type) { return type == 18; }
  static bool IsListedFlagValue(int32_t location);
  static bool HasStatusIcon(int32_t statusId);
  static bool HasStatusIcon107() { return HasStatusIcon(107); }
  static bool HasStatusIcon29() { return HasStatusIcon(29); }
  static bool IsActionType0Or4(int32_t type) { return type == 0 || type == 4; }
  static int32_t GetGaugeLevel(int32_t percent);
  static int32_t GetGaugeLevelTenths(int32_t tenths);
  static int32_t GetLevelBand(int32_t value);
  static bool IsListedCodeOfKind2(int32_t kind, int32_t code);
};
