#pragma once
// The companion values the status packets keep beyond the information windows' blocks: the pet's
// intimacy before its last change, the homunculus's accessory and the action it waits to play, the
// mercenary's value for its logic and the elemental's four gauges; and the hunger last warned
// about. One of each for the process, as the companions outlive a map.
#include <cstdint>

struct CompanionExtraState {
  static constexpr int kElementalGauges = 4;

  int32_t m_petPrevIntimacy = 0;
  int32_t m_homunAccessory = 0;
  int32_t m_homunPendingAction = 0;  // read by the homunculus logic
  int32_t m_mercLogicValue = 0;
  // The homunculus record's counter shown with its skills, and its last value.
  int32_t m_homunSkillCounter = 0;
  int32_t m_homunLastValue = 0;
  // The mercenary's skill points; no packet gives any, so its list raises nothing.
  int32_t m_mercSkillPoints = 0;
  // Current and maximum of the first gauge, then of the second.
  int32_t m_elementalGauges[kElementalGauges] = {};

  void Reset() { *this = CompanionExtraState(); }
};
extern CompanionExtraState CompanionExtras;

// The homunculus hunger the player was last warned about, so a hunger that stays warns once.
struct CompanionNoticeState {
  int32_t m_lastWarnedHunger = -1;  // -1: no warning yet

  void Reset() { *this = CompanionNoticeState(); }
};
extern CompanionNoticeState CompanionNotices;
