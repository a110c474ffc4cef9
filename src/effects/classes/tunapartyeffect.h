#pragma once
// A tuna circling its master at radius 10, showing one of eight view directions.
#include <cstdint>

#include "effects/classes/companionsprites.h"

class CTunaPartyEffect : public CCompanionSpriteEffect {
 public:
  static constexpr int32_t kKind = 1097;
  static constexpr int kOrbitValue = 0;  // A, radians

  CTunaPartyEffect() : CCompanionSpriteEffect(kKind) {}

  void OnCreate() override;
  void Update() override;

  // The picture of eight for an orbit angle (radians) under a camera heading (degrees).
  static int32_t MotionFor(float orbitRadians, float cameraHeading);
};
