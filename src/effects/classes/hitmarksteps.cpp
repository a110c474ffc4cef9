// The logic steps of the hits' digits and jumping signs (hitmarkstep.h).
#include <algorithm>
#include <cmath>

#include "actors/effectsceneview.h"
#include "effects/classes/hitmarkstep.h"
#include "effects/classes/hitmarkstore.h"

namespace {

// The digit kinds: jumping hits, the running total, and the gain that rises (114; any other kind
// steps as it does).
constexpr int32_t kHitMarkJumpKind = 14;
constexpr int32_t kHitMarkSmallJumpKind = 16;
constexpr int32_t kHitMarkOwnJumpKind = 21;
constexpr int32_t kHitMarkRisingKind = 114;

// A jumping digit's jump: the small kind drifts less and keeps a larger least size.
void JumpDigit(HitMark& mark, HitMarkCourse& course, float t) {
  const bool small = mark.markType == kHitMarkSmallJumpKind;
  if (course.driftX == 0 && mark.owner) {
    HitJumpDrift(ObjectDirection(*mark.owner), small ? 0.5f : 0.8f, course.driftX, course.driftZ);
  }
  HitJumpPlace(t, course.anchorX, course.anchorZ, course.driftX, course.driftZ, course.baseHeight, course.bounce,
               mark.pos);
  const float zoomFloor = small ? 1.3f : 1.2f;
  mark.scale = mark.scale > zoomFloor ? course.startZoom - 0.24f * t : zoomFloor;
  mark.color = HitMarkWithAlpha(mark.color, 250 - 3.4f * t);
}

}  // namespace

void HitJumpDrift(float ownerDirection, float drift, float& driftX, float& driftZ) {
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

void HitJumpPlace(float t, float anchorX, float anchorZ, float driftX, float driftZ, float baseHeight, float& bounce,
                  CVec3& pos) {
  const float third = t / 3;
  pos.x = anchorX + driftX * third + 3 * driftX;
  pos.z = anchorZ + driftZ * third + 3 * driftZ;
  pos.y = baseHeight + 8 - (2 - t / 30) * t + bounce;
  if (pos.y != 0) bounce = pos.y / (pos.y * 3 * 0.25f);
}

uint32_t HitMarkWithAlpha(uint32_t color, float alpha) {
  const auto a = static_cast<uint32_t>(static_cast<int>(std::clamp(alpha, 0.0f, 255.0f)));
  return (color & 0x00FFFFFFu) | (a & 0xFFu) << 24;
}

float JumpingSignScale(float scale, float startZoom, float t) { return scale > 1 ? startZoom - 0.144f * t : 1.0f; }

int32_t JumpingSignMotion(int32_t motion, int count, float t) {
  if (count > 0 && motion < count - 1) return static_cast<int>(0.5f * t) % count;
  return motion;
}

bool StepHitMarkAt(HitMark& mark, HitMarkCourse& course, uint32_t now) {
  const float t = static_cast<float>(now - course.startTime) / kHitMarkTickMs;
  const bool jumps = mark.markType == kHitMarkJumpKind || mark.markType == kHitMarkSmallJumpKind ||
                     mark.markType == kHitMarkOwnJumpKind;
  // A jumping digit's place is worked out from its anchor: only the others take the owner's place
  // as theirs. A rising gain keeps its anchor and list.
  if (const CRenderObject* owner = mark.owner) {
    const CVec3& at = ObjectPos(*owner);
    if (!jumps) {
      mark.pos.x = at.x;
      mark.pos.z = at.z;
    }
    if (mark.markType != kHitMarkRisingKind) {
      course.anchorX = at.x;
      course.anchorZ = at.z;
      mark.extraPolyFlags = kHitMarkOverSceneList;
    }
  }
  if (jumps) {
    JumpDigit(mark, course, t);
    return t <= 70;
  }
  if (mark.markType == kHitMarkTotalKind) {
    const int k = t > 90 ? static_cast<int>((t - 90) * 8) : 0;
    mark.pos.y = course.baseHeight - 0.1f * t;
    mark.scale = mark.scale < 3 ? mark.scale + 0.18f * t : 3.0f;
    mark.color = HitMarkWithAlpha(mark.color, static_cast<float>(250 - k));
    return t <= 120;
  }
  mark.pos.y = course.baseHeight - 0.18f * t;
  mark.scale = mark.scale > 1 ? course.startZoom - 0.24f * t : 1.0f;
  mark.color = HitMarkWithAlpha(mark.color, 250 - 2 * t);
  return t <= 120;
}
