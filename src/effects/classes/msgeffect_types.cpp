// The types of the message effects other than the hits' numbers and signs: the emotions (1), the
// status marks that stand over the head (2, 4 to 12, 26, 28 to 36), the rising shield (24), and the
// companions that walk or fly with their owner: the cart (3), the bird (18) and the wolves (27,
// 31). Message 22 sets a type up, message 14 places it, message 50 puts the followers behind their
// owner and 29 starts a bird's flight or a wolf's performance. Each frame with a due tick the object
// follows its owner by its type, then steps; frames without one change nothing.
#include <climits>
#include <cmath>
#include <cstdint>

#include "3dlib/mathtables.h"
#include "actors/effectsceneview.h"
#include "core/math3d.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "effects/classes/effectmath.h"
#include "effects/classes/msgeffect.h"
#include "platform/log.h"
#include "resources/actdrawindex.h"
#include "resources/actres.h"
#include "world/world.h"

namespace {

constexpr int32_t kTypeEmotion = 1;
constexpr int32_t kTypeCart = 3;
constexpr int32_t kTypeShield = 24;
constexpr int32_t kTypeWolf = 27;
constexpr int32_t kTypeWolfTwo = 31;
constexpr float kBehindOwner = 5.0f;
constexpr int32_t kMarkerMotion = 15;
constexpr float kFullTurn = 360.0f;
constexpr int kMsgEffectSoundFar = 250;
constexpr int kMsgEffectSoundNear = 40;
constexpr const char* kShieldSound = "effect\\kyrie_guard.wav";

bool IsFollower(int32_t type) {
  return type == kTypeCart || type == CMsgEffect::kTypeBird || type == kTypeWolf || type == kTypeWolfTwo;
}

// The point a 2D step of one unit toward; nothing for a zero step.
void Normalize2d(float& x, float& z) {
  const float length = std::sqrt(x * x + z * z);
  if (length <= 0) return;
  x /= length;
  z /= length;
}

// A count of frames or motions as a whole number: values a fuzzed or far-off state can reach
// (not finite, beyond the 32-bit range) read as 0 or the nearest bound.
int32_t WholeCount(float value) {
  if (!(value == value)) return 0;
  if (value >= 2147483520.0f) return INT32_MAX;
  if (value <= -2147483520.0f) return INT32_MIN;
  return static_cast<int32_t>(value);
}

float GroundHeightAt(float x, float z, float fallback) {
  float y = fallback;
  if (const CWorld* world = SceneWorld()) world->GetGroundHeight(x, z, y);
  return y;
}

bool IsLocalPlayer(int32_t id) { return id != 0 && LocalPlayerGid() == id; }

}  // namespace

int32_t CMsgEffect::MotionCount() const {
  const CActRes* act = m_actRes;
  if (!act) return 0;
  return static_cast<int32_t>(act->GetAction(m_curAction).size());
}

bool CMsgEffect::Loop(float t, float rate, bool& played) {
  played = false;
  const int32_t count = MotionCount();
  if (count <= 0) return false;
  const float plays = rate * t;
  m_curMotion = WholeCount(plays) % count;
  played = !(plays / static_cast<float>(count) < 1);
  return true;
}

void CMsgEffect::SetUpType() {
  switch (m_kind) {
    case kTypeCart:
    case kTypeWolfTwo:
    case kTypeWolf:
      m_depthByPerspective = 0;
      m_depthBias = 0;
      m_hasShadow = 1;
      m_shadowFactor = m_kind == kTypeWolf ? 2.0f : 1.0f;
      return;
    case 4: SetArgb(127, 255, 0, 0); return;
    case 7: SetArgb(127, -1, -1, -1); [[fallthrough]];
    case 5:
    case 6:
      m_depthByPerspective = 0;
      m_depthBias = 5;
      return;
    case kTypeBird:
      m_depthByPerspective = 0;
      m_depthBias = 0;
      return;
    default: return;
  }
}

void CMsgEffect::PlaceByType(const CVec3& at) {
  switch (m_kind) {
    case kTypeCart:
    case kTypeWolf:
    case kTypeWolfTwo: return;  // message 50 and the follow step place them
    case 6: m_pos = at; return;
    case 11:
    case 12:
      m_curMotion = 1;
      m_isVisible = 0;
      return;
    case 19:
      m_pos = at;
      m_pos.y -= 12;
      m_baseHeight = m_pos.y;
      m_curMotion = 0;
      m_depthBias = -5;
      return;
    case kTypeShield:
      m_pos = at;
      m_pos.y -= 2;
      m_baseHeight = m_pos.y;
      m_curMotion = 0;
      m_scale = m_startZoom = 1.0f;
      m_depthBias = -5;
      return;
    default:
      m_pos = at;
      m_pos.y -= 20;
      return;
  }
}

void CMsgEffect::StartFlight(const CVec3& target) {
  m_anchorX = (target.x - m_pos.x) / 10;
  m_flightStepY = (target.y - m_pos.y) / 10;
  m_anchorZ = (target.z - m_pos.z) / 10;
  m_walking = true;
  if (m_kind == kTypeBird) {
    m_arrived = false;
  } else {
    m_stepCounter = 0;
  }
}

void CMsgEffect::StartFollowing(const CRenderObject& followed) {
  if (IsFollower(m_kind)) {
    const int32_t d = WholeCount(followed.m_direction);
    m_pos.x = followed.m_pos.x - EffectSin(d) * kBehindOwner;
    m_pos.z = followed.m_pos.z + EffectCos(d) * kBehindOwner;
  } else if (m_kind == 6) {
    m_pos = followed.m_pos;
  }
}

bool CMsgEffect::EndsWithoutOwner() const {
  const int32_t type = m_kind;
  return !(type == 6 || (type >= 13 && type <= 17) || type == 21 || type == 22 || type == 25);
}

void CMsgEffect::FollowTarget() {
  const CRenderObject* followed = Followed();
  if (!followed) return;
  const CVec3& p = followed->m_pos;
  const float marker = m_state == kMarkerState ? 10.0f : 20.0f;
  switch (m_kind) {
    case 1:
    case 2:
    case 8:
    case 9:
    case 10: m_pos = CVec3{p.x, p.y - marker, p.z}; return;
    case 4:
    case 11: m_pos = CVec3{p.x, p.y - 15, p.z}; return;
    case 5: m_pos = p; return;
    case 7: {
      m_pos = CVec3{p.x, p.y - 15, p.z};
      m_direction = followed->m_direction;
      const int d8 = GetDirection8(m_direction);
      m_curAction = m_baseAction + d8;
      m_depthBias = d8 >= 2 && d8 <= 5 ? 3 : -3;
      return;
    }
    case 12:
    case 26: m_pos = CVec3{p.x, p.y - 20, p.z}; return;
    case 24:
      m_pos.x = m_anchorX = p.x;
      m_pos.z = m_anchorZ = p.z;
      m_extraPolyFlags = 0x200;
      return;
    case 28:
    case 29:
    case 30:
    case 34:
    case 35:
    case 36: m_pos = CVec3{p.x - 3, p.y - marker, p.z}; return;
    case 32: m_pos = CVec3{p.x, p.y - 25, p.z}; return;
    case 33: {
      // A costume body stands over the head: the owner's height above its feet, then 10 more.
      m_pos = CVec3{p.x, p.y - 10, p.z};
      return;
    }
    case 114:
      m_pos.x = p.x;
      m_pos.z = p.z;
      return;
    case kTypeCart: FollowAsCart(*followed); return;
    case kTypeBird: FollowAsCompanion(*followed); return;
    case kTypeWolf:
    case kTypeWolfTwo: FollowAsWalker(*followed); return;
    default: return;
  }
}

void CMsgEffect::FollowAsCart(const CRenderObject& followed) {
  const float dist = followed.DistanceTo(m_pos.x, m_pos.z);
  m_curAction = m_baseAction + GetDirectionIndex(m_direction, true);
  if (dist > kBehindOwner) {
    float vx = m_pos.x - followed.m_pos.x, vz = m_pos.z - followed.m_pos.z;
    Normalize2d(vx, vz);
    const float x = followed.m_pos.x + kBehindOwner * vx, z = followed.m_pos.z + kBehindOwner * vz;
    m_walked += std::hypot(x - m_pos.x, z - m_pos.z);
    m_pos.x = x;
    m_pos.z = z;
    if (const int32_t count = MotionCount(); count > 0 && m_motionSpeed > 0) {
      m_curMotion = WholeCount(m_walked * 0.23f * 4 / m_motionSpeed) % count;
    }
  }
  FaceToward(followed.m_pos.x, followed.m_pos.z);
  m_pos.y = GroundHeightAt(m_pos.x, m_pos.z, m_pos.y);
}

void CMsgEffect::FollowAsCompanion(const CRenderObject& followed) {
  if (m_walking) return;
  const float dist = followed.DistanceTo(m_pos.x, m_pos.z);
  m_curAction = m_baseAction + GetDirectionIndex(m_direction, true);
  const float fromX = m_pos.x, fromZ = m_pos.z;
  const float dx = followed.m_pos.x - m_pos.x, dz = followed.m_pos.z - m_pos.z;
  if (!m_arrived) {
    m_pos.x += dx / 25;
    m_pos.z += dz / 25;
    m_curMotion = 8;
    if (dist <= 25) m_arrived = true;
  } else if (dist > 12) {
    m_pos.x += dx / dist;
    m_pos.z += dz / dist;
  } else if (dist > 3) {
    m_pos.x += dx / 20;
    m_pos.z += dz / 20;
  }
  m_walked += std::hypot(m_pos.x - fromX, m_pos.z - fromZ);
  FaceToward(followed.m_pos.x, followed.m_pos.z);
  m_pos.y = GroundHeightAt(m_pos.x, m_pos.z, m_pos.y) - 25;
}

void CMsgEffect::FollowAsWalker(const CRenderObject& followed) {
  const float dist = followed.DistanceTo(m_pos.x, m_pos.z);
  const int32_t i = GetDirectionIndex(m_direction, true);
  const int32_t state = followed.m_state;
  if (m_walking) {
    m_curAction = m_baseAction + i + 12 + (i + 4 < 8 ? 8 : 0);
  } else if (dist > 15) {
    m_curAction = m_baseAction + 8 + i;
    float vx = m_pos.x - followed.m_pos.x, vz = m_pos.z - followed.m_pos.z;
    Normalize2d(vx, vz);
    const float m = dist - 0.7f;
    const float reach = m <= 15 ? 14.9f : m;
    const float x = followed.m_pos.x + vx * reach, z = followed.m_pos.z + vz * reach;
    m_walked += std::hypot(x - m_pos.x, z - m_pos.z);
    m_pos.x = x;
    m_pos.z = z;
    if (state == 0 && dist < 16) m_curAction = m_baseAction + i;
  } else if (state == 4) {
    m_curAction = m_baseAction + 24 + i;
  } else if (state == 3) {
    m_curAction = m_baseAction + 32 + i;
  } else if (state == 0 || dist <= 14) {
    m_curAction = m_baseAction + i;
  }
  FaceToward(followed.m_pos.x, followed.m_pos.z);
  m_pos.y = GroundHeightAt(m_pos.x, m_pos.z, m_pos.y);
}

bool CMsgEffect::StepEmotion(float t) {
  if (m_state == kMarkerState) {
    // The kept marker holds motion 15 unmirrored in its own colour and never ends; an action
    // without that motion is left as it is.
    if (MotionCount() > kMarkerMotion) {
      m_curMotion = kMarkerMotion;
      m_unmirrored = true;
      SetArgb(255, 250, 80, 80);
    }
    return true;
  }
  bool played = false;
  Loop(t, m_motionSpeed > 0 ? 1.0f / m_motionSpeed : 1.0f, played);
  if (MotionCount() <= 0) played = true;
  if (!played) return true;
  plat::LogTrace("game: emotion %d of %d ends", m_emotion, m_actorId);
  if (IsLocalPlayer(m_actorId)) AskGameMode(kReqEmotionDone);
  return false;
}

void CMsgEffect::StepCompanion() {
  const CRenderObject* followed = Followed();
  if (m_walking && followed) {
    FaceToward(followed->m_pos.x, followed->m_pos.z);
    m_direction += 180;
    if (m_direction >= kFullTurn) m_direction -= kFullTurn;
    m_curAction = GetDirectionIndex(m_direction, true) + 8;
    m_pos.x += m_anchorX;
    m_pos.z += m_anchorZ;
    if (m_stepCounter <= 10 || m_stepCounter >= 25) m_pos.y += m_flightStepY;
    if (m_stepCounter >= 25) {
      m_flightStepY *= -1.9f;
      m_ended = true;
    }
    ++m_stepCounter;
    m_curMotion = 0;
    return;
  }
  const int32_t every = WholeCount(m_motionSpeed);
  if (every <= 0 || m_stepCounter % every == 0) {
    if (m_arrived) ++m_curMotion;
    m_stepCounter = 0;
  }
  if (const int32_t count = MotionCount(); count > 0 && m_curMotion >= count) m_curMotion = 0;
  ++m_stepCounter;
}

void CMsgEffect::StepWalker() {
  const int32_t count = MotionCount();
  if (count > 0 && m_motionSpeed > 0) {
    m_curMotion = WholeCount(static_cast<float>(m_stepCounter) / m_motionSpeed) % count;
  }
  if (m_walking) {
    if (count > 0 && m_curMotion == count - 1) m_walking = false;
    if (m_stepCounter < 8) {
      m_pos.x += m_anchorX;
      m_pos.y += m_flightStepY;
      m_pos.z += m_anchorZ;
    }
  }
  ++m_stepCounter;
}

bool CMsgEffect::StepType(float t) {
  const float rate = m_motionSpeed > 0 ? 1.0f / m_motionSpeed : 1.0f;
  bool played = false;
  switch (m_kind) {
    case 0:
    case 2:
    case 17: Loop(t, rate, played); return !played;
    case kTypeEmotion: return StepEmotion(t);
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 26:
    case 28:
    case 29:
    case 30:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36: Loop(t, rate, played); return true;
    case 6:
      if (!Loop(t, 1.2f, played)) return true;
      return !played;
    case 11:
    case 12:
      if (m_owner && WholeCount(t) % 34 == 0) {
        m_owner->HandleMessage(nullptr, kActorMsgSwallowed, 0, 0, 0, 0);
      }
      return true;
    case kTypeShield: {
      m_curAction = m_baseAction;
      if (m_curMotion == 0) {
        if (CSoundMgr* sound = InstanceCSoundMgr()) {
          CVec3 player;
          LocalPlayerPos(player);
          sound->PlaySound(kShieldSound, m_pos.x - player.x, 0, m_pos.z - player.z, kMsgEffectSoundFar,
                           kMsgEffectSoundNear, 1.0f);
        }
      }
      if (const int32_t count = MotionCount(); count > 0 && m_curMotion + 1 < count) ++m_curMotion;
      SetArgb(250, -1, -1, -1);
      m_scale = m_startZoom = 1.2f;
      return t <= 10;
    }
    case kTypeWolf:
    case kTypeWolfTwo: StepWalker(); return true;
    case kTypeBird: StepCompanion(); return true;
    default: return true;
  }
}

bool CMsgEffect::ComputeLayerQuad(const CActDrawRecord& record, const CSpriteLayer& layer, float anchorX, float anchorY,
                                  float rhw, float s, int layerIndex, bool flatDepth, LayerQuad& out) {
  if (!m_unmirrored || layerIndex != 0 || m_curMotion != kMarkerMotion || !record.mirrored) {
    return CAbleToMakeEffect::ComputeLayerQuad(record, layer, anchorX, anchorY, rhw, s, layerIndex, flatDepth, out);
  }
  // The shared action stays as it is for every other object that draws it.
  CActDrawRecord plain = record;
  plain.mirrored = 0;
  return CAbleToMakeEffect::ComputeLayerQuad(plain, layer, anchorX, anchorY, rhw, s, layerIndex, flatDepth, out);
}
