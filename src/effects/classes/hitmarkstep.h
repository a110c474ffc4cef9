#pragma once
// One logic step of a hit's digit (hitmarkstore.h) with what it takes of its age alone worked out
// apart: the same for every digit of a kind made at that time (a crowd's hits of one tick make
// many), so that the store works it out once for them.
#include <algorithm>
#include <cstdint>

#include "actors/renderobject.h"
#include "effects/classes/hitjump.h"
#include "effects/classes/hitmarkstore.h"

// What a digit's step takes of its age (and its kind): its place's terms, its size's change, its
// colour's alpha and whether its time is over.
struct HitMarkTime {
  enum Way : uint8_t { kJump, kTotal, kRising };
  uint32_t startTime = 0;
  int32_t markType = 0;
  Way way = kJump;
  bool going = false;     // its time is not over
  bool anchored = false;  // it jumps off the place it follows (all kinds but the gain of kind 114)
  HitJumpTime jump;
  float drift = 0, zoomFloor = 0;  // a jumping digit's drift and least size
  float shrink = 0;                // its size's loss since it started (jumping and rising digits)
  float fall = 0;                  // its height's loss (running totals and rising digits)
  float grow = 0;                  // a running total's size's gain
  uint32_t alphaBits = 0;          // its colour's alpha, in the top byte
};

HitMarkTime HitMarkTimeAt(uint32_t startTime, int32_t markType, uint32_t now);

// What a digit's step changes, as it came out of it: its place and size, its colour and render-list
// flags, and whether its time goes on. Kept in registers for the further digits of its number,
// which take it: a wider read of the fields the step wrote apart would wait for the writes.
struct HitMarkStepped {
  CVec3 pos;
  float scale;
  uint32_t color;
  int32_t extraPolyFlags;
  bool going;
};

// The step of a digit with its age's terms: it follows its owner's place, then by its kind jumps
// off the owner sideways (away from where the owner faces), rises slowly and grows (the running
// total) or rises (a gain), fades and ends by its time.
[[gnu::always_inline]] inline HitMarkStepped StepHitMarkBy(HitMark& mark, HitMarkCourse& course,
                                                           const HitMarkTime& time) {
  // The render-list flag of a followed digit: the renderer's second depth-sorted alpha list, over
  // the scene.
  constexpr int32_t kOverSceneList = 0x200;
  HitMarkStepped out{mark.pos, mark.scale, mark.color, mark.extraPolyFlags, time.going};
  // A jumping digit's place is worked out from its anchor: only the others take the owner's place
  // as theirs.
  const CRenderObject* owner = mark.owner;
  if (owner) {
    if (time.way != HitMarkTime::kJump) {
      out.pos.x = owner->m_pos.x;
      out.pos.z = owner->m_pos.z;
    }
    if (time.anchored) {
      course.anchorX = owner->m_pos.x;
      course.anchorZ = owner->m_pos.z;
      out.extraPolyFlags = kOverSceneList;
    }
  }
  switch (time.way) {
    case HitMarkTime::kJump:
      if (course.driftX == 0 && owner) HitJumpDrift(owner->m_direction, time.drift, course.driftX, course.driftZ);
      HitJumpPlaceBy(time.jump, course.anchorX, course.anchorZ, course.driftX, course.driftZ, course.baseHeight,
                     course.bounce, out.pos);
      out.scale = out.scale > time.zoomFloor ? course.startZoom - time.shrink : time.zoomFloor;
      break;
    case HitMarkTime::kTotal:
      out.pos.y = course.baseHeight - time.fall;
      out.scale = out.scale < 3 ? out.scale + time.grow : 3.0f;
      break;
    case HitMarkTime::kRising:
      out.pos.y = course.baseHeight - time.fall;
      out.scale = out.scale > 1 ? course.startZoom - time.shrink : 1.0f;
      break;
  }
  out.color = (out.color & 0x00FFFFFFu) | time.alphaBits;
  mark.pos = out.pos;
  mark.scale = out.scale;
  mark.color = out.color;
  mark.extraPolyFlags = out.extraPolyFlags;
  return out;
}
