#pragma once
// The drifting angle pairs of the sparks and glows: a current angle climbs toward a higher target
// or sinks toward a lower one, and on passing it draws a new target on the far side, so that it
// wanders up and down across 0..359.
#include <algorithm>

#include "core/syslib/random.h"
#include "effects/particles/strlayers.h"

inline constexpr float kWanderLastDegree = 359;

// Below the whole part of a (0 for a below 1).
inline float WanderBelow(float a) {
  const int32_t whole = ClampToInt32(a);
  return whole >= 1 ? static_cast<float>(Rand() % whole) : 0.0f;
}

// One tick of the pair (a, g): up by `rise` toward a higher target, else down by `fall`.
inline void WanderAngle(float& a, float& g, float rise, float fall) {
  if (g > a) {
    a = std::min(a + rise, kWanderLastDegree);
    if (g < a) g = WanderBelow(a);
  } else {
    a = std::max(a - fall, 0.0f);
    if (a <= g) g = kWanderLastDegree - WanderBelow(a);
  }
}
