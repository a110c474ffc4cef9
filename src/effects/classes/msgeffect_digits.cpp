// The digits and signs of the hits: a message effect made one glyph of a damage number (message 64
// gives it the glyph, its place in the number and the actor's position), and the signs over a hit
// actor (kinds 13, 15, 17 and 25, placed by message 14). The hits keep their digits and their
// jumping signs (kind 15) as records of the mark store (hitmarkstore.h), which steps them by the
// same rules (hitmarksteps.cpp) and draws them through message effects. A logic tick at a time a
// sign's kind moves it: the sign 15 jumps off the actor sideways (away from where it faces), 25
// rises slowly and grows, 13 rises; each fades and ends by its time, the sign 17 after one play of
// its action.
#include <algorithm>
#include <cmath>

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "effects/classes/hitmarkstep.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "resources/actres.h"
#include "world/steptime.h"
#include "world/worldstate.h"

namespace {

// "이팩트\숫자" (CP949).
constexpr const char* kDigitSpr = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.spr";
constexpr const char* kDigitAct = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.act";
constexpr float kDigitZoom = 5.0f;
constexpr int32_t kDigitDepthBias = -2;

// The kinds message 64 makes a glyph of; a gain (kind 0 in the gain colour) rises as kind 114.
constexpr int32_t kKindGain = 0;
constexpr int32_t kKindRising = 114;
bool IsNumberKind(int32_t kind) { return kind == 14 || kind == 16 || kind == 21 || kind == 22 || kind == kKindRising; }
bool IsSignKind(int32_t kind) { return kind == 13 || kind == 15 || kind == 17 || kind == 25; }

int ClampColor(float value) { return static_cast<int>(std::clamp(value, 0.0f, 255.0f)); }

}  // namespace

bool CMsgEffect::StartDigit(const CVec3& position, int32_t glyph, int32_t offset) {
  if (!PlaceDigit(position, glyph, offset)) return false;
  m_sprName = kDigitSpr;
  m_actName = kDigitAct;
  SetSprRes(kDigitSpr);
  SetActRes(kDigitAct);
  return true;
}

bool CMsgEffect::PlaceDigit(const CVec3& position, int32_t glyph, int32_t offset) {
  int32_t type = m_kind;
  if (type == kKindGain && m_color == kGainColorValue) {
    type = kKindRising;
    m_color = kGainColor;
  }
  if (!IsNumberKind(type)) return false;
  m_isHitMark = true;
  m_markType = type;
  m_baseAction = m_curAction = 0;
  m_pos = position;
  m_pos.y -= type == 22 ? 27.0f : 12.0f;
  m_baseHeight = m_pos.y;
  m_anchorX = m_pos.x;
  m_anchorZ = m_pos.z;
  m_isVisible = 1;
  m_curMotion = glyph >= 0 && glyph <= kGlyphMillions ? glyph : 0;
  m_offsetX = offset;
  m_scale = m_startZoom = kDigitZoom;
  m_depthBias = kDigitDepthBias;
  m_startTime = ActorNow();
  return true;
}

void CMsgEffect::PlaceHitMark() {
  if (m_isHitMark || !IsSignKind(m_kind)) return;
  m_isHitMark = true;
  m_markType = m_kind;
  m_isVisible = 1;
  m_startTime = ActorNow();
  m_anchorX = m_pos.x;
  m_anchorZ = m_pos.z;
  if (m_kind == 17) {
    m_pos.y -= 20;
    m_baseHeight = m_pos.y;
    return;
  }
  m_pos.y -= 12;
  m_baseHeight = m_pos.y;
  m_depthBias = kJumpingSignDepthBias;
  if (m_kind == 13) {
    m_curMotion = 0;
    m_scale = m_startZoom = kDigitZoom;
  } else {
    m_curMotion = 1;
    m_scale = m_startZoom = kJumpingSignZoom;
    m_color = kJumpingSignColor;
  }
}

void CMsgEffect::FollowMarkOwner() {
  const CRenderObject* owner = m_followedBody;
  if (!owner) return;
  m_pos.x = owner->m_pos.x;
  m_pos.z = owner->m_pos.z;
  if (m_markType != kKindRising) {
    m_anchorX = owner->m_pos.x;
    m_anchorZ = owner->m_pos.z;
    m_extraPolyFlags = kHitMarkOverSceneList;
  }
}

void CMsgEffect::Jump(float t, float drift) {
  m_curAction = m_baseAction;
  const CRenderObject* owner = m_followedBody;
  if (m_driftX == 0 && owner) HitJumpDrift(owner->m_direction, drift, m_driftX, m_driftZ);
  HitJumpPlace(t, m_anchorX, m_anchorZ, m_driftX, m_driftZ, m_baseHeight, m_bounce, m_pos);
  m_scale = JumpingSignScale(m_scale, m_startZoom, t);
  m_curMotion = JumpingSignMotion(m_curMotion, m_actRes ? m_actRes->GetMotionCount(m_curAction) : 0, t);
  m_color = HitMarkWithAlpha(m_color, 255 - 3.45f * t);
}

void CMsgEffect::LoopOnce(float t, bool& ended) {
  const int count = m_actRes ? m_actRes->GetMotionCount(m_curAction) : 0;
  const float plays = m_motionSpeed > 0 ? t / m_motionSpeed : t;
  // Without frames there is nothing to play: one play is over at once.
  ended = count <= 0 || !(plays / static_cast<float>(count) < 1);
  if (!ended) m_curMotion = static_cast<int>(plays) % count;
}

bool CMsgEffect::StepHitMark() {
  if (WorldState.g_logicTickCount <= 0) return true;
  if (m_ended) return false;
  if (IsNumberKind(m_markType)) {
    // A digit steps as the store's records do.
    HitMark mark;
    HitMarkCourse course;
    SaveHitMark(*this, mark, course);
    mark.owner = m_followedBody;
    const bool going = StepHitMarkAt(mark, course, ActorNow());
    LoadHitMark(*this, mark, course);
    return going;
  }
  const float t = static_cast<float>(ActorNow() - m_startTime) / kHitMarkTickMs;
  FollowMarkOwner();
  switch (m_markType) {
    case 15: Jump(t, kJumpingSignDrift); return t <= kJumpingSignTicks;
    case 13:
      m_curAction = m_baseAction;
      m_pos.y = m_baseHeight - 0.54f * t;
      SetArgb(ClampColor(250 - 3 * t), -1, -1, -1);
      m_scale = 1.0f;
      return t <= 80;
    case 17: {
      bool ended = false;
      LoopOnce(t, ended);
      return !ended;
    }
    case 25: {
      m_curAction = m_baseAction;
      const int k = t > 90 ? static_cast<int>((t - 90) * 8) : 0;
      m_curMotion = 0;
      m_pos.y = m_baseHeight - 0.1f * t - 15;
      if (k <= 210) {
        SetArgb(210 - k, 150, 150, 255);
      } else {
        SetArgb(0, -1, -1, -1);
      }
      m_scale = m_scale < 2 ? m_scale + 0.15f * t : 2.0f;
      return t <= 120;
    }
    default: return false;  // no sign kind: not a hit mark
  }
}

void CMsgEffect::Render(const CMatrix& view) {
  if (!m_visibleFlag) return;
  if (m_offsetX == 0) {
    CRenderObject::Render(view);
    return;
  }
  if (!m_isVisible) return;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  // The anchor moves by the offset in sprite pixels at the digit's size (a digit has no shadow).
  ScreenAnchor anchor;
  renderer->ProjectPoint(m_pos, view, anchor.x, anchor.y, anchor.rhw);
  const float s = RenderOptions.ActorSpriteScale * WorldState.CameraReferenceDistance * anchor.rhw;
  anchor.x += static_cast<float>(m_offsetX) * s * m_scale;
  RenderBodyAt(anchor, 0);
}

void CMsgEffect::RenderDigitAt(float x, float y, float rhw) {
  ScreenAnchor anchor;
  anchor.x = x;
  anchor.y = y;
  anchor.rhw = rhw;
  RenderBodyAt(anchor, 0);
}
