#pragma once
// The skill the world input aims (a ground cell, an actor or a ground unit), and the shout over an
// actor that a skill use gives.
#include <cstdint>
#include <string>

#include "modes/game/gamemodeparts.h"

struct SkillTargetingState {
  int32_t m_targetingMode = 0;  // 0 none, 1 a ground cell, 2 and 4 an actor, 5 a ground unit
  int32_t m_targetingSkillId = 0;
  int32_t m_targetingSkillLevel = 0;
  int32_t m_targetingSkillRange = 0;
  // When the server last reported a skill use to shout over an actor, and the name a packet handler
  // keeps for skill 336's shout.
  uint32_t m_lastSkillShoutTime = 0;
  std::string m_shoutNameText;
  void Reset() { *this = SkillTargetingState(); }
};

inline SkillTargetingState& GameModeTargeting(const CGameMode& mode) { return GameModePart<SkillTargetingState>(mode); }
