// One logic step of a hit's digit (hitmarkstore.h, hitmarkstep.h), for the store's records and for
// a message effect made a digit by message 64 alike: the terms of its age by its kind (14, 16, 21:
// jumping; 22: the running total; 114 and the others: a rising gain).
#include <algorithm>
#include <cmath>

#include "effects/classes/hitmarkstep.h"

namespace {

constexpr float kHitMarkTickMs = 24.0f;
constexpr int32_t kHitMarkRisingKind = 114;

uint32_t HitMarkAlphaBits(float alpha) {
  const auto a = static_cast<uint32_t>(static_cast<int>(std::clamp(alpha, 0.0f, 255.0f)));
  return (a & 0xFFu) << 24;
}

}  // namespace

HitMarkTime HitMarkTimeAt(uint32_t startTime, int32_t markType, uint32_t now) {
  HitMarkTime time;
  time.startTime = startTime;
  time.markType = markType;
  time.anchored = markType != kHitMarkRisingKind;
  const float t = static_cast<float>(now - startTime) / kHitMarkTickMs;
  switch (markType) {
    case 14:
    case 21:
    case 16:
      time.way = HitMarkTime::kJump;
      time.drift = markType == 16 ? 0.5f : 0.8f;
      time.zoomFloor = markType == 16 ? 1.3f : 1.2f;
      time.jump = HitJumpTimeAt(t);
      time.shrink = 0.24f * t;
      time.alphaBits = HitMarkAlphaBits(250 - 3.4f * t);
      time.going = t <= 70;
      break;
    case 22: {
      time.way = HitMarkTime::kTotal;
      const int k = t > 90 ? static_cast<int>((t - 90) * 8) : 0;
      time.fall = 0.1f * t;
      time.alphaBits = HitMarkAlphaBits(static_cast<float>(250 - k));
      time.grow = 0.18f * t;
      time.going = t <= 120;
      break;
    }
    default:  // the rising gain
      time.way = HitMarkTime::kRising;
      time.fall = 0.18f * t;
      time.alphaBits = HitMarkAlphaBits(250 - 2 * t);
      time.shrink = 0.24f * t;
      time.going = t <= 120;
      break;
  }
  return time;
}

bool StepHitMarkAt(HitMark& mark, HitMarkCourse& course, uint32_t now) {
  return StepHitMarkBy(mark, course, HitMarkTimeAt(course.startTime, mark.markType, now)).going;
}
