// One logic step of a stored jumping sign (hitsign.h): the steps a message effect of the sign's
// kind takes (msgeffect_digits.cpp), on the sign's record; and the store's step of all its signs,
// which works out what depends on a sign's age once for the signs made in the same tick.
#include <algorithm>
#include <cmath>

#include "actors/renderobject.h"
#include "effects/classes/hitjump.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/hitsign.h"
#include "effects/classes/msgeffect.h"
#include "resources/actres.h"

namespace {

constexpr float kHitSignTickMs = 24.0f;
constexpr float kHitSignDrift = 0.5f;
// The render-list flag of a followed sign: the renderer's second depth-sorted alpha list, over the
// scene.
constexpr int32_t kHitSignOverSceneList = 0x200;

// The step, written once for the store's loop and the one-sign step.
[[gnu::always_inline]] inline bool StepStoredHitSign(HitSign& sign, const HitSignTime& time, int motionCount) {
  const CRenderObject* owner = sign.owner;
  if (owner) {
    sign.pos.x = sign.anchorX = owner->m_pos.x;
    sign.pos.z = sign.anchorZ = owner->m_pos.z;
    sign.extraPolyFlags = kHitSignOverSceneList;
  }
  if (sign.driftX == 0 && owner) HitJumpDrift(owner->m_direction, kHitSignDrift, sign.driftX, sign.driftZ);
  HitJumpPlaceBy(time.jump, sign.anchorX, sign.anchorZ, sign.driftX, sign.driftZ, sign.baseHeight, sign.bounce,
                 sign.pos);
  sign.scale = sign.scale > 1 ? sign.startZoom - time.shrink : 1.0f;
  // Its frames play once, to the last, which it keeps.
  if (motionCount > 0 && sign.motion < motionCount - 1) sign.motion = time.playFrame % motionCount;
  sign.color = (sign.color & 0x00FFFFFFu) | time.alphaBits;
  return time.going;
}

}  // namespace

HitSignTime HitSignTimeAt(uint32_t startTime, uint32_t now) {
  HitSignTime time;
  time.startTime = startTime;
  const float t = static_cast<float>(now - startTime) / kHitSignTickMs;
  time.jump = HitJumpTimeAt(t);
  time.shrink = 0.144f * t;
  time.playFrame = static_cast<int>(0.5f * t);
  const auto alpha = static_cast<uint32_t>(static_cast<int>(std::clamp(255 - 3.45f * t, 0.0f, 255.0f)));
  time.alphaBits = (alpha & 0xFFu) << 24;
  time.going = t <= 70;
  return time;
}

bool StepHitSign(HitSign& sign, const HitSignTime& time, int motionCount) {
  return StepStoredHitSign(sign, time, motionCount);
}

bool StepHitSignAt(HitSign& sign, uint32_t now, int motionCount) {
  return StepHitSign(sign, HitSignTimeAt(sign.startTime, now), motionCount);
}

uint32_t CHitMarkStore::SignFrameKeyOf(uint16_t look, int32_t action, int32_t motion) {
  for (size_t i = 0; i < m_signFrameKeys.size(); ++i) {
    const SignFrameKey& key = m_signFrameKeys[i];
    if (key.motion == motion && key.action == action && key.look == look) return static_cast<uint32_t>(i);
  }
  m_signFrameKeys.push_back({look, action, motion});
  return static_cast<uint32_t>(m_signFrameKeys.size() - 1);
}

void CHitMarkStore::StepSigns(uint32_t now) {
  m_endedSignHandles.clear();
  // The signs stay where they are: one whose time is over leaves a hole (passed over as if it were
  // not there), and the holes are closed together once they are a third of the store.
  // The frames of the action the signs play (of one look and action, mostly): asked once for a run.
  uint16_t countedLook = 0;
  int32_t countedAction = 0;
  int motionCount = -1;
  // The terms of the age of the signs made together (one after another), worked out once for them.
  HitSignTime time = HitSignTimeAt(0, now);
  // The frame key a motion was last turned into (signs made together change frame together).
  uint32_t keyedMotion = 0, keyedFrame = 0;
  bool keyed = false;
  for (HitSign& sign : m_signs) {
    if (sign.gone) continue;
    if (motionCount < 0 || sign.look != countedLook || sign.action != countedAction) {
      const CActRes* act = m_signLooks[sign.look].painter->GetActRes();
      motionCount = act ? act->GetMotionCount(sign.action) : 0;
      countedLook = sign.look;
      countedAction = sign.action;
      keyed = false;
    }
    if (!sign.ended) {
      if (sign.startTime != time.startTime) time = HitSignTimeAt(sign.startTime, now);
      const int32_t shown = sign.motion;
      const bool going = StepStoredHitSign(sign, time, motionCount);
      if (sign.motion != shown) {
        if (!keyed || keyedMotion != static_cast<uint32_t>(sign.motion)) {
          keyedMotion = static_cast<uint32_t>(sign.motion);
          keyedFrame = SignFrameKeyOf(sign.look, sign.action, sign.motion);
          keyed = true;
        }
        sign.frame = keyedFrame;
      }
      if (going) continue;
    }
    m_endedSignHandles.push_back(sign.handle);
    sign.gone = 1;
    sign.ended = 1;
    sign.visible = 0;
    sign.owner = nullptr;
    ++m_goneSigns;
  }
  if (m_goneSigns * 3 > m_signs.size()) CloseSignHoles();
  // Told once the store holds only the signs that go on: an owner may make another at the report.
  for (const uint32_t index : m_endedSignHandles) {
    CHitSignHandle& handle = m_signHandles[index];
    handle.m_live = false;
    ReportSignEnd(handle, nullptr);
    m_freeSignHandles.push_back(index);
  }
}
