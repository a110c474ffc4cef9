// The logic steps of the stored jumping signs (hitsign.h): the steps a message effect of the sign's
// kind takes (msgeffect_digits.cpp), on the signs' records, with what depends on a sign's age worked
// out once for the signs made in the same tick.
#include <algorithm>
#include <cmath>
#include <limits>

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

// What a sign's step works out of its age alone: the same for every sign made at that time (a
// crowd's hits of one tick make many).
struct HitSignTime {
  uint32_t startTime = 0;
  HitJumpTime jump;
  float shrink = 0;        // its size's loss since it started
  int32_t playFrame = 0;   // the frame it plays, before it is taken modulo the action's frames
  uint32_t alphaBits = 0;  // its colour's alpha, in the top byte
  bool going = false;      // its time is not over
};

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

// A sign's place at the step: it follows its owner's place and jumps off it sideways (away from
// where the owner faces).
[[gnu::always_inline]] inline void PlaceStoredHitSign(HitSign& sign, const HitJumpTime& jump) {
  if (const CRenderObject* owner = sign.owner) {
    sign.anchorX = owner->m_pos.x;
    sign.anchorZ = owner->m_pos.z;
    sign.extraPolyFlags = kHitSignOverSceneList;
    if (sign.driftX == 0) HitJumpDrift(owner->m_direction, kHitSignDrift, sign.driftX, sign.driftZ);
  }
  HitJumpPlaceBy(jump, sign.anchorX, sign.anchorZ, sign.driftX, sign.driftZ, sign.baseHeight, sign.bounce, sign.pos);
}

// What the steps of the signs of a run (made in one tick, of one look and action: one after
// another in the store) share.
struct HitSignRun {
  HitSignTime time;
  uint16_t look = 0;
  int32_t action = 0;
  // A sign showing a frame before this one plays on (frames to play: none before the least int).
  int32_t lastToPlay = 0;
  int32_t playMotion = 0;  // the frame it plays then
  bool keyed = false;      // the key of the frame played is known
  uint32_t playKey = 0;
};

}  // namespace

uint32_t CHitMarkStore::SignFrameKeyOf(uint16_t look, int32_t action, int32_t motion) {
  for (size_t i = 0; i < m_signFrameKeys.size(); ++i) {
    const SignFrameKey& key = m_signFrameKeys[i];
    if (key.motion == motion && key.action == action && key.look == look) return static_cast<uint32_t>(i);
  }
  m_signFrameKeys.push_back({look, action, motion});
  return static_cast<uint32_t>(m_signFrameKeys.size() - 1);
}

void CHitMarkStore::StepSigns(uint32_t now) {
  // A sign follows its owner's place, jumps off it sideways (away from where the owner faces),
  // shrinks, plays its frames once and fades, and goes when its time is over.
  m_endedSignHandles.clear();
  // The signs stay where they are: one whose time is over leaves a hole (passed over as if it were
  // not there), and the holes are closed together once they are a third of the store.
  // What depends on the age and the action alone is worked out once for a run of signs made
  // together: the frames of the action, the terms of the age, the frame played and its key.
  HitSignRun run;
  bool inRun = false;
  HitSign* const signs = m_signs.data();
  const size_t count = m_signs.size();
  for (size_t i = m_firstSign; i < count; ++i) {
    HitSign& sign = signs[i];
    if (sign.gone) continue;
    if (!sign.ended) {
      if (!inRun || sign.startTime != run.time.startTime || sign.look != run.look || sign.action != run.action) {
        const CActRes* act = m_signLooks[sign.look].painter->GetActRes();
        const int motionCount = act ? act->GetMotionCount(sign.action) : 0;
        run.time = HitSignTimeAt(sign.startTime, now);
        run.look = sign.look;
        run.action = sign.action;
        run.lastToPlay = motionCount > 0 ? motionCount - 1 : std::numeric_limits<int32_t>::min();
        run.playMotion = motionCount > 0 ? run.time.playFrame % motionCount : 0;
        run.keyed = false;
        inRun = true;
      }
      PlaceStoredHitSign(sign, run.time.jump);
      sign.scale = sign.scale > 1 ? sign.startZoom - run.time.shrink : 1.0f;
      // Its frames play once, to the last, which it keeps.
      if (sign.motion < run.lastToPlay && sign.motion != run.playMotion) {
        sign.motion = run.playMotion;
        if (!run.keyed) {
          run.playKey = SignFrameKeyOf(sign.look, sign.action, sign.motion);
          run.keyed = true;
        }
        sign.frame = run.playKey;
      }
      sign.color = (sign.color & 0x00FFFFFFu) | run.time.alphaBits;
      if (run.time.going) continue;
    }
    m_endedSignHandles.push_back(sign.handle);
    sign.gone = 1;
    sign.ended = 1;
    sign.visible = 0;
    sign.owner = nullptr;
    ++m_goneSigns;
  }
  while (m_firstSign < count && signs[m_firstSign].gone) ++m_firstSign;
  if (m_goneSigns * 3 > m_signs.size()) CloseSignHoles();
  // Told once the store holds only the signs that go on: an owner may make another at the report.
  for (const uint32_t index : m_endedSignHandles) {
    CHitSignHandle& handle = m_signHandles[index];
    handle.m_live = false;
    ReportSignEnd(handle, nullptr);
    m_freeSignHandles.push_back(index);
  }
}
