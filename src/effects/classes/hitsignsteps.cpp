// One logic step of a stored jumping sign (hitsign.h): the steps a message effect of the sign's
// kind takes (msgeffect_digits.cpp), on the sign's record.
#include <algorithm>
#include <cmath>

#include "actors/renderobject.h"
#include "effects/classes/hitjump.h"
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
  if (sign.driftX == 0 && owner) HitJumpDrift(owner->m_direction, kHitSignDrift, sign.driftX, sign.driftZ);
  HitJumpPlace(t, sign.anchorX, sign.anchorZ, sign.driftX, sign.driftZ, sign.baseHeight, sign.bounce, sign.pos);
  sign.scale = sign.scale > 1 ? sign.startZoom - 0.144f * t : 1.0f;
  // Its frames play once, to the last, which it keeps.
  if (motionCount > 0 && sign.motion < motionCount - 1) sign.motion = static_cast<int>(0.5f * t) % motionCount;
  const auto alpha = static_cast<uint32_t>(static_cast<int>(std::clamp(255 - 3.45f * t, 0.0f, 255.0f)));
  sign.color = (sign.color & 0x00FFFFFFu) | (alpha & 0xFFu) << 24;
  return t <= 70;
}
