#pragma once
// The sideways jump a hit's digit or sign takes off the one it was shown over, for the stored
// records and the message effects alike, so that both ways place it the same.
#include <cmath>
#include <cstdint>

#include "3dlib/math3d.h"

// A jumping sign's look as it starts: three times its size, grey; all signs of a hit are drawn a
// little in front by the same depth bias.
constexpr float kJumpingSignZoom = 3.0f;
constexpr uint32_t kJumpingSignColor = 0xFFAAAAAA;
constexpr int32_t kJumpingSignDepthBias = -5;

// Its drift away from where the owner faces, in whole degrees (any other value, as 270 and above).
inline void HitJumpDrift(float ownerDirection, float drift, float& driftX, float& driftZ) {
  const float d = std::trunc(ownerDirection);
  if (d >= 0 && d < 90) {
    driftX = -drift, driftZ = drift;
  } else if (d >= 90 && d < 180) {
    driftX = -drift, driftZ = -drift;
  } else if (d >= 180 && d < 270) {
    driftX = drift, driftZ = -drift;
  } else {
    driftX = drift, driftZ = drift;
  }
}

// What the place at step t takes of t alone: the drift's share and the arc's height, the same for
// every digit or sign of that age.
struct HitJumpTime {
  float third = 0;
  float arc = 0;
};
inline HitJumpTime HitJumpTimeAt(float t) { return {t / 3, (2 - t / 30) * t}; }

// Its place at a step of those terms: along the drift from its anchor, up and down an arc over its
// base height; the bounce kept from the step before is updated.
inline void HitJumpPlaceBy(const HitJumpTime& at, float anchorX, float anchorZ, float driftX, float driftZ,
                           float baseHeight, float& bounce, CVec3& pos) {
  pos.x = anchorX + driftX * at.third + 3 * driftX;
  pos.z = anchorZ + driftZ * at.third + 3 * driftZ;
  pos.y = baseHeight + 8 - at.arc + bounce;
  if (pos.y != 0) bounce = pos.y / (pos.y * 3 * 0.25f);
}

// Its place at step t.
inline void HitJumpPlace(float t, float anchorX, float anchorZ, float driftX, float driftZ, float baseHeight,
                         float& bounce, CVec3& pos) {
  HitJumpPlaceBy(HitJumpTimeAt(t), anchorX, anchorZ, driftX, driftZ, baseHeight, bounce, pos);
}
