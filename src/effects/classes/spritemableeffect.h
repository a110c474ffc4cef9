#pragma once
// Three marbles, green, red and blue, circling their master a third of a turn apart and bobbing;
// each shows one of twelve view directions. They are drawn only while the soul-orb switch is on,
// but keep moving while it is off.
#include <cstdint>

#include "effects/classes/companionsprites.h"

class CSpriteMableEffect : public CCompanionSpriteEffect {
 public:
  static constexpr int32_t kKind = 1096;
  static constexpr int kMarbleCount = 3;
  static constexpr int kOrbitValue = 0;  // A, radians
  static constexpr int kBobValue = 1;    // B, radians

  CSpriteMableEffect() : CCompanionSpriteEffect(kKind) {}

  void OnCreate() override;
  void Update() override;
  void Render() override;

  // The picture of twelve for an orbit angle (radians) under a camera heading (degrees).
  static int32_t MotionFor(float orbitRadians, float cameraHeading);
};
