// The actor's state machine: which action each state plays, the step of each state per logic tick
// (walking in server time along the timed path, the slide after a hit, the dead, the cast), the
// state changes with their scripted sequences, and the path search of a move.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "actors/actorframe.h"
#include "actors/actorhooks.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "actors/inrange.h"
#include "actors/knowntarget.h"
#include "context/clientcontext.h"
#include "core/syslib/random.h"
#include "resources/actres.h"
#include "resources/attrres.h"
#include "world/gridpathsearch.h"
#include "world/world.h"

namespace {

// The game-mode requests an actor makes of its own.
constexpr int kGameMsgActorStopped = 12;
constexpr int kGameMsgActorMoved = 13;
constexpr int kGameMsgCompanionRemark = 148;

CGridPathSearch& ActorPathSearch() {
  static CGridPathSearch search;
  return search;
}

bool CellToWorld(float cx, float cy, float& x, float& z) { return ActorHooks.cellToWorld(cx, cy, x, z); }

// A new step's point (or a new path's or map's), once a step: kept out of the walk's every tick.
template <class Target>
[[gnu::noinline]] void FillWalkTarget(Target& target, const CWorld* world, uint32_t time, float cellX, float cellY) {
  float px = 0, pz = 0;
  const bool found = CellToWorld(cellX, cellY, px, pz);
  target = {world, time, cellX, cellY, px, pz, true, found};
}

}  // namespace

int CGameActor::MonsterActionForState(int state) {
  switch (state) {
    case 0: return 0;
    case 1: return 8;
    case 3: return 32;
    case 4: return 24;
    default: return 16;
  }
}

int CGameActor::ActionForState(int state) const {
  if (GetAppearanceJob() >= 1) return MonsterActionForState(state);
  const int32_t job = GetSpriteJob();
  switch (state) {
    case 1: return 8;
    case 2:
    case 43:
    case 44: return 80;
    case 3: return 64;
    case 4: return 48;
    case 5:
    case 20:
    case 25: return 24;
    case 11: return 32;
    case 12:
    case 19:
    case 28:
    case 40:
    case 42:
    case 50:
    case 51: return 40;
    case 13: return CastsWithSecondMotion() ? 88 : 80;
    case 16:
    case 17:
    case 21:
    case 22:
    case 23:
    case 24:
    case 27:
    case 30:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 41:
    case 45:
    case 47:
    case 48: return 96;
    case 26: return (job == 4049 || job == 4227 || job == 4240 || job == 4242) ? 88 : 40;
    case 9:
    case 18:
    case 32:
    case 49: return 88;
    default: return 0;
  }
}

void CGameActor::ReportStop() {
  ActorHooks.gameMessage(kGameMsgActorStopped, m_gid, static_cast<intptr_t>(m_pos.x), static_cast<intptr_t>(m_pos.z),
                         0);
}

void CGameActor::ReportMove() { ActorHooks.gameMessage(kGameMsgActorMoved, m_gid, 0, 0, 0); }

void CGameActor::UpdateWalkMotion() {
  if (!m_actRes) return;
  const int count = m_actRes->GetMotionCount(m_curAction);
  const int32_t frames = static_cast<int32_t>(m_walkDistance * 0.37f * 4 / m_motionSpeed);
  if (frames != m_walkFramesDone || count != m_walkFramesCount) {
    m_walkFramesDone = frames;
    m_walkFramesCount = count;
    m_walkFramesMotion = frames % count;
  }
  m_curMotion = m_walkFramesMotion;
}

int CGameActor::GetAttackMotion() const {
  if (!m_actRes) return 0;
  const int count = m_actRes->GetMotionCount(m_curAction);
  for (int f = 0; f < count; ++f) {
    const int event = m_actRes->GetMotion(m_curAction, f).m_eventId;
    if (event != -1 && std::strcmp(m_actRes->GetEventName(event), "atk") == 0) return f;
  }
  return count == 1 ? 0 : count - 2;
}

void CGameActor::SetMotionSpeedScaled(float ms) {
  if (const float factor = ActorHooks.frameRateFactor(); factor > 0) ms *= factor;
  if (ms > 0) m_motionSpeed = ms;
}

void CGameActor::CopyPoseOf(const CGameActor& source) {
  m_pos = source.m_pos;
  m_screenZoom = source.m_screenZoom;
  m_offsetY = source.m_offsetY;
  m_scale = source.m_scale;
  m_baseAction = source.m_baseAction;
  m_curAction = source.m_curAction;
  m_curMotion = source.m_curMotion;
  if (const char* act = source.GetActName()) SetActRes(act);
  m_isScreenFixedDepth = source.m_isScreenFixedDepth;
  m_depthBias = source.m_depthBias;
  m_depthByPerspective = source.m_depthByPerspective;
  m_useOverrideColor = source.m_useOverrideColor;
  m_rotation = source.m_rotation;
}

namespace {

KnownActorTarget g_knownActorTarget;

}  // namespace

KnownTargetScope::KnownTargetScope(const CGameActor& finder, int32_t gid, CGameActor* found)
    : m_outer(g_knownActorTarget) {
  g_knownActorTarget = {&finder, gid, found};
}

KnownTargetScope::~KnownTargetScope() { g_knownActorTarget = m_outer; }

CGameActor* CGameActor::FindTarget(int32_t gid) const {
  if (gid == 0) return nullptr;  // most flinches: no target to tell
  CWorld* world = ActorWorld();
  if (!world) return nullptr;
  const KnownActorTarget& known = g_knownActorTarget;
  CGameActor* target = known.finder == this && known.gid == gid ? known.found : world->FindActorOrPlayer(gid);
  return target == this ? nullptr : target;
}

bool CGameActor::FindPath(int32_t startX, int32_t startY, int32_t startSubX, int32_t startSubY, int32_t goalX,
                          int32_t goalY, uint32_t startTime, int32_t cellTime) {
  CWorld* world = ActorHooks.world();
  if (!world || !world->m_attr) return false;
  // Cells come from packets: one off the grid has no path, and is never searched toward.
  const int32_t width = world->m_attr->GetGridWidth(), height = world->m_attr->GetGridHeight();
  auto onGrid = [&](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < width && y < height; };
  if (!onGrid(startX, startY) || !onGrid(goalX, goalY)) return false;
  if (const float factor = ActorHooks.frameRateFactor(); factor > 0) {
    cellTime = static_cast<int32_t>(static_cast<float>(cellTime) * factor);
  }
  CGridPathSearch& search = ActorPathSearch();
  search.SetAttr(world->m_attr);
  if (!search.FindPath(startTime, startX, startY, startSubX, startSubY, goalX, goalY, cellTime, m_path, m_objectType)) {
    return false;
  }
  uint32_t end = 0;
  const uint32_t now = ActorServerNow();
  if (m_path.GetEndTime(end) != -1 && static_cast<int32_t>(now - end) > 0) {
    // A late actor catches up: the path again from now, a little faster.
    search.FindPath(now, startX, startY, startSubX, startSubY, goalX, goalY,
                    static_cast<int32_t>(int64_t{cellTime} * 10 / 13), m_path, m_objectType);
  }
  return true;
}

inline bool CGameActor::WalkTargetPoint(uint32_t time, float cellX, float cellY, float& x, float& z) {
  const CWorld* world = ActorWorld();
  WalkTarget& target = m_walkTarget;
  if (!target.known || target.time != time || target.cellX != cellX || target.cellY != cellY || target.world != world)
      [[unlikely]] {
    FillWalkTarget(target, world, time, cellX, cellY);
  }
  if (!target.found) return false;
  x = target.x;
  z = target.z;
  return true;
}

void CGameActor::ProcessWalk(uint32_t t) {
  if (m_path.IsEmpty()) return;
  uint32_t stepTime = 0;
  float cx = 0, cy = 0;
  const int32_t step = m_path.GetStepAt(t, stepTime, cx, cy);
  m_pathStep = step;
  const CVec3 before = m_pos;
  float px = 0, pz = 0;
  bool towardPoint = false;
  if (step != -1) {
    if (WalkTargetPoint(stepTime, cx, cy, px, pz)) {
      towardPoint = true;
      const float d = static_cast<float>(std::max<int32_t>(1, static_cast<int32_t>(stepTime - m_lastServerTime)));
      const float e = static_cast<float>(std::max<int32_t>(1, static_cast<int32_t>(t - m_lastServerTime)));
      // Never past the point the step reaches.
      const float k = std::min(1.0f, e / d);
      m_pos.x += (px - m_pos.x) * k;
      m_pos.z += (pz - m_pos.z) * k;
    }
  }
  if (!m_keepDirection && (m_pos.x != before.x || m_pos.z != before.z)) {
    // Ticks toward one point, each starting where the last one stopped, move along one line: its
    // angle is taken once.
    const bool sameLine = towardPoint && m_heading.valid && m_heading.x == px && m_heading.z == pz &&
                          m_heading.lastX == before.x && m_heading.lastZ == before.z;
    const float direction = sameLine ? m_heading.direction : GetDirectionAngle(before.x, before.z, m_pos.x, m_pos.z);
    m_heading = {px, pz, m_pos.x, m_pos.z, direction, towardPoint};
    m_direction = direction;
    m_curAction = GetDirection8(m_direction) + m_baseAction;
  }
  const float dx = m_pos.x - before.x, dz = m_pos.z - before.z;
  m_walkDistance += std::sqrt(dx * dx + dz * dz);
  if (!m_keepDirection) UpdateWalkMotion();
  const CellStep& last = m_path.m_steps.back();
  if (step == -1 && static_cast<int32_t>(t - last.time) >= 0) {
    float px = 0, pz = 0;
    if (CellToWorld(static_cast<float>(last.x), static_cast<float>(last.y), px, pz)) {
      m_pos.x = px;
      m_pos.z = pz;
    }
    ChangeState(0, 1);
    m_keepDirection = 0;
    m_isMotionFrozen = 0;
    if (m_playArrivalSequence) {
      m_playArrivalSequence = 0;
      StartPairSequence(96, 2, 2, 96, 2, 1, 3000, 0);
    }
  }
}

void CGameActor::ProcessSlide(uint32_t now) {
  m_isCasting = 0;
  ProcessMotion();
  const int32_t remainder = static_cast<int32_t>(m_stateStartTime + 200 - now);
  if (remainder > 0) {
    const float elapsed = static_cast<float>(std::max<int32_t>(0, static_cast<int32_t>(now - m_lastProcessTime)));
    const float k = std::min(1.0f, elapsed / static_cast<float>(remainder));
    m_pos.x += (m_slideTo[0] - m_pos.x) * k;
    m_pos.z += (m_slideTo[1] - m_pos.z) * k;
  } else {
    // The slide's time is over: the actor stands where it was pushed to.
    m_pos.x = m_slideTo[0];
    m_pos.z = m_slideTo[1];
  }
  if (m_isMotionFinished) {
    m_pos.x = m_slideTo[0];
    m_pos.z = m_slideTo[1];
    ChangeState(0, 1);
  }
}

bool CGameActor::ProcessDead() {
  m_scriptPairActive = m_scriptFiveActive = 0;
  m_isMotionFrozen = m_isCasting = 0;
  ProcessMotion();
  if (!m_isMotionFinished || HasDelayedMessages()) return true;
  ActorHooks.gameMessage(kGameMsgActorMoved, m_gid, 0, 0, 0);
  const int32_t job = GetSpriteJob();
  if (InRange(job, 32, 999) || IsMonsterJob(job) || m_objectType == kObjectTypeMercenary || IsHomunculusJob(job)) {
    CreateCorpse();
    return false;
  }
  return true;
}

void CGameActor::ProcessIdle() {
  if (m_motionType == 1 && m_isMotionFinished) {
    ChangeState(0, 1);
    return;
  }
  CClientContext* context = InstanceCClientContext();
  // Only the player's own homunculus remarks; pets and others never do.
  const bool ownHomunculus = context && context->IsOwnHomunId(m_gid);
  if (ownHomunculus && m_idleTalkTime != 0 && ActorNow() - m_idleTalkTime >= 3000) {
    if (Rand() % 100 < 25) {
      ActorHooks.gameMessage(kGameMsgCompanionRemark, m_gid, 0, 0, 0);
      ActorHooks.gameMessage(kGameMsgCompanionRemark, m_gid, 1, 0, 0);
    }
    m_idleTalkTime = 0;
  }
  ProcessMotion();
}

void CGameActor::ProcessCast(uint32_t now) {
  if (!m_isCasting) {
    m_isCasting = 1;
    SetAction(IsPlayerJob(GetSpriteJob()) ? ActionForState(13) : 16, 4, 1);
    m_isMotionFrozen = 1;
  }
  if (static_cast<int32_t>(now - m_castEndTime) >= 0) {
    m_isCasting = 0;
    m_isMotionFrozen = 0;
    ChangeState(0, 1);
    HandleMessage(nullptr, 83, 0, 0, 0, 0);
  }
  ProcessMotion();
}

bool CGameActor::ProcessState() {
  const uint32_t now = ActorNow();
  if (m_freezeUntil && static_cast<int32_t>(now - m_freezeUntil) >= 0) {
    m_isMotionFrozen = 0;
    m_freezeUntil = 0;
  }
  if (m_vanishEndTime && !UpdateVanish()) return false;
  const uint32_t t = ActorServerNow();
  const CVec3 before = m_pos;
  switch (m_state) {
    case 0: ProcessIdle(); break;
    case 1: ProcessWalk(t); break;
    case 5:
    case 7:
    case 45: m_isCasting = 0; [[fallthrough]];
    case 2:
    case 9:
    case 12:
      ProcessMotion();
      if (m_isMotionFinished) ChangeState(0, 1);
      break;
    case 3:
      if (!ProcessDead()) return false;
      break;
    case 4: ProcessSlide(now); break;
    case 8:
      m_isCasting = 0;
      ProcessMotion();
      if (CGameActor* target = m_targetGid ? FindTarget(m_targetGid) : nullptr) {
        if ((now - m_stateStartTime) / 24 % 34 == 0) FaceToward(target->m_pos.x, target->m_pos.z);
      }
      break;
    case 13: ProcessCast(now); break;
    default:
      if (m_state == 10 || InRange(m_state, 16, 28) || InRange(m_state, 30, 44) || InRange(m_state, 47, 51)) {
        m_isCasting = 0;
        ProcessMotion();
      }
      break;
  }
  m_lastProcessTime = now;
  m_lastServerTime = t;
  if (m_pos.x != before.x || m_pos.z != before.z) {
    if (CWorld* world = ActorWorld()) world->GetGroundHeight(m_pos.x, m_pos.z, m_pos.y);
  }
  return true;
}

bool CGameActor::UpdateVanish() {
  if (!m_vanishEndTime) return true;
  const int32_t remaining = static_cast<int32_t>(m_vanishEndTime - ActorNow());
  if (remaining <= 0) return false;
  SetArgb(std::min(255, remaining / 2), -1, -1, -1);
  return true;
}
