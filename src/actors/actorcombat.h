#pragma once
// The process-wide values of the actors' attacks: the time between the hits of a multi-hit and the
// attack-speed ceiling, the attack motion time (ms) at and above which an attack plays at its normal
// speed (SetMotionSpeed). One struct with Reset, so that every test starts clean.
#include <cstdint>

struct ActorCombatData {
  int32_t hitInterval = 200;
  int32_t attackSpeedCeiling = 432;

  void Reset() { *this = ActorCombatData(); }
};
extern ActorCombatData ActorCombat;

// The attack motion time of normal speed: SetMotionSpeed divides by it.
inline constexpr float kNormalAttackMotion = 432.0f;

// Whole milliseconds of a product of the motion fields, kept inside 32 bits whatever they hold.
inline int32_t MotionTruncMs(float ms) {
  if (!(ms > -1e9f && ms < 1e9f)) return ms > 0 ? 1000000000 : ms < 0 ? -1000000000 : 0;
  return static_cast<int32_t>(ms);
}
