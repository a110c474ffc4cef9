#pragma once
// An arrow, a looping animation, that flies straight from the effect's position to its source
// object in eight steps (fewer for short shots), after an optional start delay (see CStrFlight).
#include <cstdint>

#include "effects/classes/strflight.h"

class CTriangleShotArrow : public CStrFlight {
 public:
  static constexpr int32_t kKind = 1324;
  static constexpr float kSteps = 8.0f;

  CTriangleShotArrow();

  // A shot without a source, or whose source stands on its start, ends at once.
  void OnCreate() override;

  // The animation's turn on screen for a flight of that screen angle (degrees, camera included).
  static float ArrowTurn(float screenDegrees);
  const CEZ2STRParticle* Arrow() const { return Flyer(); }
};
