// One logic step of a hit's digit (hitmarkstore.h), for the store's records and for a message
// effect made a digit by message 64 alike: it follows its owner's place, then by its kind jumps
// off the owner sideways (14, 16, 21: away from where the owner faces), rises slowly and grows (22,
// the running total) or rises (114, a gain), fades and ends by its time.
#include <algorithm>
#include <cmath>

#include "actors/renderobject.h"
#include "effects/classes/hitjump.h"
#include "effects/classes/hitmarkstore.h"

namespace {

constexpr float kHitMarkTickMs = 24.0f;
// The render-list flag of a followed digit: the renderer's second depth-sorted alpha list, over the
// scene.
constexpr int32_t kHitMarkOverSceneList = 0x200;
constexpr int32_t kHitMarkRisingKind = 114;

void SetHitMarkAlpha(HitMark& mark, float alpha) {
  const auto a = static_cast<uint32_t>(static_cast<int>(std::clamp(alpha, 0.0f, 255.0f)));
  mark.color = (mark.color & 0x00FFFFFFu) | (a & 0xFFu) << 24;
}

void FollowHitMarkOwner(HitMark& mark) {
  const CRenderObject* owner = mark.owner;
  if (!owner) return;
  mark.pos.x = owner->m_pos.x;
  mark.pos.z = owner->m_pos.z;
  if (mark.markType != kHitMarkRisingKind) {
    mark.anchorX = owner->m_pos.x;
    mark.anchorZ = owner->m_pos.z;
    mark.extraPolyFlags = kHitMarkOverSceneList;
  }
}

void JumpHitMark(HitMark& mark, float t, float drift, float zoomFloor) {
  if (mark.driftX == 0 && mark.owner) HitJumpDrift(mark.owner->m_direction, drift, mark.driftX, mark.driftZ);
  HitJumpPlace(t, mark.anchorX, mark.anchorZ, mark.driftX, mark.driftZ, mark.baseHeight, mark.bounce, mark.pos);
  mark.scale = mark.scale > zoomFloor ? mark.startZoom - 0.24f * t : zoomFloor;
  SetHitMarkAlpha(mark, 250 - 3.4f * t);
}

}  // namespace

bool StepHitMarkAt(HitMark& mark, uint32_t now) {
  const float t = static_cast<float>(now - mark.startTime) / kHitMarkTickMs;
  FollowHitMarkOwner(mark);
  switch (mark.markType) {
    case 14:
    case 21: JumpHitMark(mark, t, 0.8f, 1.2f); return t <= 70;
    case 16: JumpHitMark(mark, t, 0.5f, 1.3f); return t <= 70;
    case 22: {
      const int k = t > 90 ? static_cast<int>((t - 90) * 8) : 0;
      mark.pos.y = mark.baseHeight - 0.1f * t;
      SetHitMarkAlpha(mark, static_cast<float>(250 - k));
      mark.scale = mark.scale < 3 ? mark.scale + 0.18f * t : 3.0f;
      return t <= 120;
    }
    default: {  // the rising gain
      mark.pos.y = mark.baseHeight - 0.18f * t;
      SetHitMarkAlpha(mark, 250 - 2 * t);
      mark.scale = mark.scale > 1 ? mark.startZoom - 0.24f * t : 1.0f;
      return t <= 120;
    }
  }
}
