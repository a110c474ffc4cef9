// The actor's state machine: the step of each state per logic tick (walking in server time along
// the timed path, the slide after a hit, the dead, the cast), the reports of stops and moves, and the
// path search of a move.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "actors/actorframe.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "actors/gameactor_direction.h"
#include "actors/inrange.h"
#include "actors/knowntarget.h"
#include "context/companionstate.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "platform/log.h"
#include "resources/actres.h"
#include "resources/attrres.h"
#include "world/cellpath_step.h"
#include "world/gridpathsearch.h"
#include "world/world.h"

namespace {

CGridPathSearch& ActorPathSearch() {
  static CGridPathSearch search;
  return search;
}

bool CellToWorld(float cx, float cy, float& x, float& z) { return ActorHooks.cellToWorld(cx, cy, x, z); }

// The end of every state's tick: its server time kept for the next, and an actor that moved stands
// on the ground.
void EndActorTick(CGameActor& actor, uint32_t serverTime, float beforeX, float beforeZ, CWorld* world) {
  actor.m_lastServerTime = serverTime;
  if (world && (actor.m_pos.x != beforeX || actor.m_pos.z != beforeZ)) {
    world->GetGroundHeight(actor.m_pos.x, actor.m_pos.z, actor.m_pos.y, actor.m_groundMemo);
  }
}

// A walk tick's way toward the step's point: the share of the step's time left that passed since
// the last tick, never past the point.
void WalkTowardPoint(float& x, float& z, float px, float pz, uint32_t stepTime, uint32_t t, uint32_t lastServerTime) {
  const float d = static_cast<float>(std::max<int32_t>(1, static_cast<int32_t>(stepTime - lastServerTime)));
  const float e = static_cast<float>(std::max<int32_t>(1, static_cast<int32_t>(t - lastServerTime)));
  const float k = std::min(1.0f, e / d);
  x += (px - x) * k;
  z += (pz - z) * k;
}

float WalkedLength(float fromX, float fromZ, float toX, float toZ) {
  const float dx = toX - fromX, dz = toZ - fromZ;
  return std::sqrt(dx * dx + dz * dz);
}

// The whole walk frames of a distance at a speed (the distance x 0.37 x 4 over the speed, toward
// zero); a quotient that is no number or beyond an int (a speed of 0, a bad record) counts none.
int32_t WalkFramesAt(float walkDistance, float speed) {
  const float frames = walkDistance * 0.37f * 4 / speed;
  if (!(frames > -2147483520.0f && frames < 2147483520.0f)) return 0;
  return static_cast<int32_t>(frames);
}

}  // namespace

void CGameActor::ReportStop() {
  ActorHooks.gameMessage(kReqSetActorReport, m_gid, static_cast<intptr_t>(m_pos.x), static_cast<intptr_t>(m_pos.z), 0);
}

void CGameActor::ReportMove() { ActorHooks.gameMessage(kReqClearActorReport, m_gid, 0, 0, 0); }

void CGameActor::UpdateWalkMotion() {
  if (!m_actRes) return;
  m_curMotion = WalkFramesAt(m_walkDistance, m_motionSpeed) % m_actRes->GetMotionCount(m_curAction);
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

bool CGameActor::WalkTargetPoint(const CellStep& step, const CWorld* world, float& x, float& z) {
  WalkTarget& target = m_walkTarget;
  if (!target.known || !(target.step == step) || target.world != world) {
    float px = 0, pz = 0;
    const bool found = CellToWorld(static_cast<float>(step.x), static_cast<float>(step.y), px, pz);
    target = {step, world, px, pz, true, found};
  }
  if (!target.found) return false;
  x = target.x;
  z = target.z;
  return true;
}

// The walk's whole tick, to its end (the server time kept, the ground under a moved actor).
void CGameActor::ProcessWalk(uint32_t t) {
  const CVec3 before = m_pos;
  // The frame's world, asked once for the tick.
  CWorld* const world = ActorWorld();
  if (m_path.IsEmpty()) {
    EndActorTick(*this, t, before.x, before.z, world);
    return;
  }
  StepMotionCounter();
  const CellPathStepAt at = FindCellPathStep(m_path.m_steps, t);
  const int32_t step = at.index;
  m_pathStep = step;
  float px = 0, pz = 0;
  bool towardPoint = false;
  if (step != -1) {
    // A copy: the conversion is outside code, and the path's list is anyone's to change.
    const CellStep next = *at.next;
    if (WalkTargetPoint(next, world, px, pz)) {
      towardPoint = true;
      WalkTowardPoint(m_pos.x, m_pos.z, px, pz, next.time, t, m_lastServerTime);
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
    m_curAction = MemoDirection8(m_direction, ActorView()) + m_baseAction;
  }
  m_walkDistance += WalkedLength(before.x, before.z, m_pos.x, m_pos.z);
  // Under way the tick's end comes before the walk's frame, which neither reads nor changes what
  // the other does: the frame is then the call the tick ends with. The arrival stands the actor
  // after the walk's frame, and ends the tick after that.
  const bool arrives = step == -1 && static_cast<int32_t>(t - m_path.m_steps.back().time) >= 0;
  if (!arrives) {
    EndActorTick(*this, t, before.x, before.z, world);
    if (!m_keepDirection) UpdateWalkMotion();
    return;
  }
  if (!m_keepDirection) UpdateWalkMotion();
  const CellStep& last = m_path.m_steps.back();
  float lastX = 0, lastZ = 0;
  if (CellToWorld(static_cast<float>(last.x), static_cast<float>(last.y), lastX, lastZ)) {
    m_pos.x = lastX;
    m_pos.z = lastZ;
  }
  ChangeState(kActorStateStand, 1);
  plat::LogTrace("game: actor %d arrives at %d %d", m_gid, last.x, last.y);
  m_keepDirection = 0;
  m_isMotionFrozen = 0;
  if (m_playArrivalSequence) {
    m_playArrivalSequence = 0;
    StartPairSequence(96, 2, 2, 96, 2, 1, 3000, 0);
  }
  EndActorTick(*this, t, before.x, before.z, ActorWorld());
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
    ChangeState(kActorStateStand, 1);
  }
}

bool CGameActor::ProcessDead() {
  m_scriptPairActive = m_scriptFiveActive = 0;
  m_isMotionFrozen = m_isCasting = 0;
  ProcessMotion();
  if (!m_isMotionFinished || HasDelayedMessages()) return true;
  ActorHooks.gameMessage(kReqClearActorReport, m_gid, 0, 0, 0);
  const int32_t job = GetSpriteJob();
  if (InRange(job, 32, 999) || IsMonsterJob(job) || m_objectType == kObjectTypeMercenary || IsHomunculusJob(job)) {
    CreateCorpse();
    return false;
  }
  return true;
}

void CGameActor::ProcessIdle() {
  if (m_motionType == 1 && m_isMotionFinished) {
    ChangeState(kActorStateStand, 1);
    return;
  }
  CompanionState* context = ContextCompanions();
  // Only the player's own homunculus remarks; pets and others never do.
  const bool ownHomunculus = context && context->IsOwnHomunId(m_gid);
  if (ownHomunculus && m_idleTalkTime != 0 && ActorNow() - m_idleTalkTime >= 3000) {
    if (Rand() % 100 < 25) {
      ActorHooks.gameMessage(kReqPetEmotion, m_gid, 0, 0, 0);
      ActorHooks.gameMessage(kReqPetEmotion, m_gid, 1, 0, 0);
    }
    m_idleTalkTime = 0;
  }
  ProcessMotion();
}

void CGameActor::ProcessCast(uint32_t now) {
  if (!m_isCasting) {
    m_isCasting = 1;
    SetAction(IsPlayerJob(GetSpriteJob()) ? ActionForState(kActorStateCast) : 16, 4, 1);
    m_isMotionFrozen = 1;
  }
  if (static_cast<int32_t>(now - m_castEndTime) >= 0) {
    m_isCasting = 0;
    m_isMotionFrozen = 0;
    ChangeState(kActorStateStand, 1);
    HandleMessage(nullptr, kActorMsgProgressBarOff, 0, 0, 0, 0);
  }
  ProcessMotion();
}

bool CGameActor::ProcessState() {
  // Inside the world's step both times are the step's: asked once.
  const bool stepHeld = WorldState.StepTimeHeld != 0;
  const uint32_t now = stepHeld ? WorldState.StepTime : timeGetTime();
  if (m_freezeUntil && static_cast<int32_t>(now - m_freezeUntil) >= 0) {
    m_isMotionFrozen = 0;
    m_freezeUntil = 0;
  }
  if (m_vanishEndTime && !UpdateVanish()) return false;
  const uint32_t t = stepHeld ? WorldState.StepServerTime : ReadActorServerTime();
  if (m_state == kActorStateWalk) {
    // The walk ends the tick itself; nothing of it reads the process time, kept first.
    m_lastProcessTime = now;
    ProcessWalk(t);
    return true;
  }
  const CVec3 before = m_pos;
  switch (m_state) {
    case kActorStateStand: ProcessIdle(); break;
    case kActorStatePickUp:
    case kActorStateAttackVariant:
    case kActorStateFixedAction: m_isCasting = 0; [[fallthrough]];
    case kActorStateAttack:
    case kActorStateSecondAttack:
    case kActorStateOneShotReportsStop:
      ProcessMotion();
      if (m_isMotionFinished) ChangeState(kActorStateStand, 1);
      break;
    case kActorStateDead:
      if (!ProcessDead()) return false;
      break;
    case kActorStateHit: ProcessSlide(now); break;
    case kActorStateFaceTarget:
      m_isCasting = 0;
      ProcessMotion();
      if (CGameActor* target = m_targetGid ? FindTarget(m_targetGid) : nullptr) {
        if ((now - m_stateStartTime) / 24 % 34 == 0) FaceToward(target->m_pos.x, target->m_pos.z);
      }
      break;
    case kActorStateCast: ProcessCast(now); break;
    default:
      if (m_state == kActorStateIdleAnimation || InRange(m_state, kActorStateScripted16, kActorStateScripted28) ||
          InRange(m_state, kActorStateScripted30, kActorStateScripted44) ||
          InRange(m_state, kActorStateScripted47, kActorStateSecondSwing)) {
        m_isCasting = 0;
        ProcessMotion();
      }
      break;
  }
  m_lastProcessTime = now;
  EndActorTick(*this, t, before.x, before.z, ActorWorld());
  return true;
}

bool CGameActor::UpdateVanish() {
  if (!m_vanishEndTime) return true;
  const int32_t remaining = static_cast<int32_t>(m_vanishEndTime - ActorNow());
  if (remaining <= 0) return false;
  SetArgb(std::min(255, remaining / 2), -1, -1, -1);
  return true;
}
