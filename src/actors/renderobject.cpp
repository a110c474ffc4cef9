#include "actors/renderobject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/player.h"
#include "actors/screenoffset.h"
#include "core/hooks/gamehooks.h"
#include "core/sound/soundmgr.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr float kPi = 3.141592f;
constexpr uint32_t kMsPerTick = 24;
constexpr int kPlaceholderJob = 46;  // every object draws something before it is given its look

template <class Res>
Res* TakeRes(const char* name) {
  CResourceCache* cache = InstanceCResourceCache();
  Res* res = cache && name ? dynamic_cast<Res*>(cache->GetRes(name)) : nullptr;
  if (res) res->AddRef();
  return res;
}

uint8_t ClampByte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

float NormaliseDegrees(float degrees) {
  // An angle of atan2 is within a turn already: the remainder is asked only of larger ones.
  if (!(degrees > -360.0f && degrees < 360.0f)) degrees = std::fmod(degrees, 360.0f);
  return degrees < 0 ? degrees + 360.0f : degrees;
}

}  // namespace

CRenderObject::CRenderObject() : m_createTime(ActorNow()), m_stateStartTime(m_createTime) {
  // Without the job names (no client data) there is nothing to load.
  const std::string job = Hooks().jobName(kPlaceholderJob);
  if (job.empty()) return;
  SetSprRes(("NPC\\" + job + ".spr").c_str());
  SetActRes(("NPC\\" + job + ".act").c_str());
}

CRenderObject::~CRenderObject() { ReleaseResources(); }

void CRenderObject::ReleaseResources() {
  if (m_ownsResources) {
    if (m_sprRes) m_sprRes->Release();
    if (m_actRes) m_actRes->Release();
  }
  m_sprRes = nullptr;
  m_actRes = nullptr;
  m_instantVar.Clear();
}

void CRenderObject::SetSprRes(const char* name) {
  if (m_sprRes && m_ownsResources) m_sprRes->Release();
  m_sprRes = TakeRes<CSprRes>(name);
}

void CRenderObject::SetActRes(const char* name) {
  if (m_actRes && m_ownsResources) m_actRes->Release();
  m_actRes = TakeRes<CActRes>(name);
}

void CRenderObject::UseResources(CSprRes* spr, CActRes* act) {
  ReleaseResources();
  m_ownsResources = false;
  m_sprRes = spr;
  m_actRes = act;
}

const char* CRenderObject::GetActName() const { return m_actRes ? m_actRes->GetName() : nullptr; }
const char* CRenderObject::GetSprName() const { return m_sprRes ? m_sprRes->GetName() : nullptr; }

void CRenderObject::SetOffset2d(float x, float y) {
  m_screenX = ScreenOffsetOf(x);
  m_screenY = ScreenOffsetOf(y);
}

void CRenderObject::AddToPickTree(const ObjectBounds&, float, float) {}

void CRenderObject::SetArgb(int a, int r, int g, int b) {
  if ((r & g & b) == -1) {
    // The alpha alone (every fade, every tick): the colour's other parts stay.
    if (a != -1) m_color = (m_color & 0x00FFFFFFu) | (static_cast<uint32_t>(a & 0xFF) << 24);
    return;
  }
  const int parts[4] = {b, g, r, a};
  for (int i = 0; i < 4; ++i) {
    if (parts[i] == -1) continue;
    const uint32_t shift = 8u * static_cast<uint32_t>(i);
    m_color = (m_color & ~(0xFFu << shift)) | (static_cast<uint32_t>(parts[i] & 0xFF) << shift);
  }
}

void CRenderObject::AddArgb(int a, int r, int g, int b) {
  if (m_isColorLocked) return;
  const int deltas[4] = {b, g, r, a};
  uint32_t color = 0;
  for (int i = 0; i < 4; ++i) {
    const uint32_t shift = 8u * static_cast<uint32_t>(i);
    const int now = static_cast<int>((m_color >> shift) & 0xFF);
    color |= static_cast<uint32_t>(ClampByte(now + deltas[i])) << shift;
  }
  m_color = color;
}

float CRenderObject::GetDirectionAngle(float x1, float z1, float x2, float z2) {
  const float degrees = std::atan2(x2 - x1, -(z2 - z1)) * 180.0f / kPi;
  return NormaliseDegrees(degrees);
}

void CRenderObject::FaceToward(float x, float z) {
  if (x == m_pos.x && z == m_pos.z) return;
  m_direction = GetDirectionAngle(m_pos.x, m_pos.z, x, z);
}

float CRenderObject::DistanceTo(float x, float z) const { return std::hypot(x - m_pos.x, z - m_pos.z); }

float CRenderObject::DistanceTo3d(float x, float y, float z) const {
  const float dx = x - m_pos.x, dy = y - m_pos.y, dz = z - m_pos.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int CRenderObject::GetCameraAngle(float angle) {
  const CView* view = ActorHooks.view();
  float c = -(view ? view->m_longitude : 0.0f) - angle;
  if (!std::isfinite(c)) return 0;
  c = std::fmod(c, 360.0f);
  if (c < 0) c += 360.0f;
  return std::clamp(static_cast<int>(c), 0, 359);
}

bool CRenderObject::GetTargetPosition(int32_t gid, CVec3& out) const {
  const CWorld* world = ActorHooks.world();
  const CRenderObject* player = world ? world->m_player : nullptr;
  const CRenderObject* target = nullptr;
  if (player && player->m_gid == gid) {
    target = player;
  } else if (world) {
    target = world->FindActor(gid);
  }
  if (target) {
    out = target->m_pos;
    return true;
  }
  // Nothing of that id: the point across this object from the player.
  const CVec3 from = player ? player->m_pos : m_pos;
  out = CVec3{2 * m_pos.x - from.x, 2 * m_pos.y - from.y, 2 * m_pos.z - from.z};
  return false;
}

void CRenderObject::SetMotionSpeedByAct(float factor) {
  if (!m_actRes) return;
  float speed = m_actRes->GetDelay(m_baseAction) * factor;
  if (const float frameRate = ActorHooks.frameRateFactor(); frameRate > 0) speed *= frameRate;
  if (speed > 0) m_motionSpeed = speed;
}

void CRenderObject::SetAction(int action, int, int motionType) {
  // The option window's frame-rate factor slows or hastens every animation (0: no window).
  const float factor = ActorHooks.frameRateFactor();
  float delay = m_actRes ? m_actRes->GetDelay(action) : 0.0f;
  if (factor > 0) delay *= factor;
  if (delay > 0) m_motionSpeed = delay;
  if (m_motionSpeed < 1) m_motionSpeed = factor > 0 ? factor : 1;
  float scaled = m_motionSpeed * m_speedFactor;
  if (factor > 0) scaled *= factor;
  if (scaled > 0) m_motionSpeed = scaled;
  m_baseAction = m_curAction = action;
  m_curMotion = 0;
  m_motionType = motionType;
  m_isMotionFinished = 0;
  m_playCount = 1;
  m_speedFactor = 1;
  m_scriptPairActive = m_scriptFiveActive = 0;
}

CActRes* CRenderObject::MotionActRes() {
  if (m_state != kActorStateFixedAction) return m_actRes;
  CResourceCache* cache = InstanceCResourceCache();
  CActRes* fixed = cache ? dynamic_cast<CActRes*>(cache->GetRes(kState45ActName)) : nullptr;
  return fixed ? fixed : m_actRes;
}

void CRenderObject::ProcessMotion() {
  m_curAction = GetDirection8(m_direction) + m_baseAction;
  const float ticks = static_cast<float>(ActorNow() - m_stateStartTime) / static_cast<float>(kMsPerTick);
  CActRes* act = MotionActRes();
  if (!act) return;
  // A scripted sequence decides only while one runs (seldom): asked then.
  if ((m_scriptPairActive || m_scriptFiveActive) && ProcessSequence()) return;
  const int count = act->GetMotionCount(m_curAction);
  if (m_isMotionFinished || m_isMotionFrozen) {
    m_curMotion = std::min(m_curMotion, count - 1);
    return;
  }
  const float passes = ticks / m_motionSpeed;
  if (m_motionType == 0) {
    m_curMotion = static_cast<int32_t>(passes) % count;
  } else if (m_motionType == 1) {
    m_curMotion = static_cast<int32_t>(passes) % count;
    const float plays = passes / static_cast<float>(count);
    if (plays >= 1) {
      m_curMotion = count - 1;
      if (plays >= m_playCount) m_isMotionFinished = 1;
    }
  }
}

void CRenderObject::PlayFrameSounds() {
  if (m_curMotion == m_soundMotion && m_baseAction == m_soundAction) return;
  const int from = m_baseAction != m_soundAction ? 0 : m_soundMotion;
  const CActRes* act = m_actRes;
  CWorld* world = ActorHooks.world();
  const CRenderObject* player = world ? world->m_player : nullptr;
  CSoundMgr* sound = InstanceCSoundMgr();
  auto play = [&](int frame) {
    const int event = act->GetMotion(m_curAction, frame).m_eventId;
    if (event == -1) return;
    const char* name = act->GetEventName(event);
    if (!std::strstr(name, ".wav")) return;
    const float dx = player ? m_pos.x - player->m_pos.x : 0, dz = player ? m_pos.z - player->m_pos.z : 0;
    sound->PlaySound(name, dx, 0, dz, 250, 40, 1.0f);
  };
  if (act && sound) {
    // Only frames the action has carry sounds: a frame number past them (an entry record can set
    // any) walks no further than the last one.
    const int64_t last = act->GetMotionCount(m_curAction) - 1;
    const int64_t upTo = std::min<int64_t>(m_curMotion, last);
    if (m_curMotion >= from) {
      for (int64_t f = int64_t{from} + 1; f <= upTo; ++f) play(static_cast<int>(f));
    } else {
      for (int64_t f = int64_t{from} + 1; f <= last; ++f) play(static_cast<int>(f));
      for (int64_t f = 0; f <= upTo; ++f) play(static_cast<int>(f));
    }
  }
  m_soundMotion = m_curMotion;
  m_soundAction = m_baseAction;
}
