#pragma once
// The cart's cannonball: a looping .str ball flown from its place to its source's (see
// CStrFlight), turned along its flight as the camera sees it, ending 4 units beyond the target.
#include <cstdint>

#include "effects/classes/strflight.h"

class CCartCannon : public CStrFlight {
 public:
  static constexpr int32_t kKind = 1357;
  static constexpr float kSteps = 10.0f;

  CCartCannon() : CStrFlight(kSteps) {}

  void OnCreate() override;

  // The ball's turn for a flight heading h degrees (world) under a camera of that target heading.
  static float BallTurn(float flightDegrees, float cameraHeading);

  const CEZ2STRParticle* Ball() const { return Flyer(); }
};
