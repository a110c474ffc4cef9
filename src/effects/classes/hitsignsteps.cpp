// One logic step of a stored jumping sign (hitsign.h): the steps a message effect of the sign's
// kind takes (msgeffect_digits.cpp), on the sign's record.
#include <algorithm>
#include <cmath>

#include "actors/renderobject.h"
#include "effects/classes/hitsign.h"

namespace {

constexpr float kHitSignTickMs = 24.0f;
constexpr float kHitSignDrift = 0.5f;
// The render-list flag of a followed sign: the renderer's second depth-sorted alpha list, over the
// scene.
constexpr int32_t kHitSignOverSceneList = 0x200;

}  // namespace

bool StepHitSignAt(HitSign& sign, uint32_t now, int motionCount) {
  const float t = static_cast<float>(now - sign.startTime) / kHitSignTickMs;
  const CRenderObject* owner = sign.owner;
  if (owner) {
    sign.pos.x = sign.anchorX = owner->m_pos.x;
    sign.pos.z = sign.anchorZ = owner->m_pos.z;
    sign.extraPolyFlags = kHitSignOverSceneList;
  }
  if (sign.driftX == 0 && owner) {
    // Away from where the owner faces, in whole degrees (any other value, as 270 and above).
    const float d = std::trunc(owner->m_direction);
    if (d >= 0 && d < 90) {
      sign.driftX = -kHitSignDrift, sign.driftZ = kHitSignDrift;
    } else if (d >= 90 && d < 180) {
      sign.driftX = -kHitSignDrift, sign.driftZ = -kHitSignDrift;
    } else if (d >= 180 && d < 270) {
      sign.driftX = kHitSignDrift, sign.driftZ = -kHitSignDrift;
    } else {
      sign.driftX = kHitSignDrift, sign.driftZ = kHitSignDrift;
    }
  }
  sign.pos.x = sign.anchorX + sign.driftX * (t / 3) + 3 * sign.driftX;
  sign.pos.z = sign.anchorZ + sign.driftZ * (t / 3) + 3 * sign.driftZ;
  sign.pos.y = sign.baseHeight + 8 - (2 - t / 30) * t + sign.bounce;
  if (sign.pos.y != 0) sign.bounce = sign.pos.y / (sign.pos.y * 3 * 0.25f);
  sign.scale = sign.scale > 1 ? sign.startZoom - 0.144f * t : 1.0f;
  // Its frames play once, to the last, which it keeps.
  if (motionCount > 0 && sign.motion < motionCount - 1) sign.motion = static_cast<int>(0.5f * t) % motionCount;
  const auto alpha = static_cast<uint32_t>(static_cast<int>(std::clamp(255 - 3.45f * t, 0.0f, 255.0f)));
  sign.color = (sign.color & 0x00FFFFFFu) | (alpha & 0xFFu) << 24;
  return t <= 70;
}
