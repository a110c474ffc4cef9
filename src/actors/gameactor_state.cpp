// The actor's state machine: the step of each state per logic tick (walking in server time along
// the timed path, the slide after a hit, the dead, the cast), the reports of stops and moves, and the
// path search of a move.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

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

// A new step's point (or a new path's or map's), once a step: kept out of the walk's every tick.
template <class Target>
[[gnu::noinline]] void FillWalkTarget(Target& target, const CWorld* world, CellStep step) {
  float px = 0, pz = 0;
  const bool found = CellToWorld(static_cast<float>(step.x), static_cast<float>(step.y), px, pz);
  target = {step, world, px, pz, true, found};
}

// The end of every state's tick: its server time kept for the next, and an actor that moved stands
// on the ground.
inline void EndActorTick(CGameActor& actor, uint32_t serverTime, float beforeX, float beforeZ, CWorld* world) {
  actor.m_lastServerTime = serverTime;
  if (world && (actor.m_pos.x != beforeX || actor.m_pos.z != beforeZ)) {
    world->GetGroundHeight(actor.m_pos.x, actor.m_pos.z, actor.m_pos.y);
  }
}

// Four floats side by side, compared all at once.
using WalkLanes = float __attribute__((vector_size(16)));
using WalkLaneMask = int32_t __attribute__((vector_size(16)));

// Whether the lanes are equal as floats are (+0 as -0, a NaN to nothing), all four.
inline bool WalkLanesEqual(WalkLanes a, WalkLanes b) {
  const WalkLaneMask equal = a == b;
#if defined(__SSE__)
  // The four lanes' signs in one word.
  return _mm_movemask_ps(reinterpret_cast<__m128>(equal)) == 0xF;
#else
  uint64_t low = 0, high = 0;
  std::memcpy(&low, &equal, sizeof low);
  std::memcpy(&high, reinterpret_cast<const char*>(&equal) + sizeof low, sizeof high);
  return (low & high) == ~uint64_t{0};
#endif
}

// Whether the walk's target point is known and was found, both flags in one compare.
template <class Target>
inline bool WalkTargetReady(const Target& target) {
  static_assert(offsetof(Target, found) == offsetof(Target, known) + 1, "known, then found");
  uint16_t flags = 0;
  std::memcpy(&flags, &target.known, sizeof flags);
  return flags == 0x0101;
}

// Whether the place (the last two lanes) differs as floats do (+0 as -0, a NaN from anything).
inline bool WalkLanesMoved(WalkLanes after, WalkLanes before) {
  const WalkLaneMask differs = after != before;
#if defined(__SSE__)
  return (_mm_movemask_ps(reinterpret_cast<__m128>(differs)) & 0xC) != 0;
#else
  return (differs[2] | differs[3]) != 0;
#endif
}

// Whether two steps are the same, bit for bit (cell, direction and time).
inline bool SameCellStep(const CellStep& a, const CellStep& b) {
  static_assert(sizeof(CellStep) == 16, "a step compared as two words");
  uint64_t x[2], y[2];
  std::memcpy(x, &a, sizeof x);
  std::memcpy(y, &b, sizeof y);
  return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
}

// A walk tick's way toward the step's point: the share of the step's time left that passed since
// the last tick, never past the point.
inline void WalkTowardPoint(float& x, float& z, float px, float pz, uint32_t stepTime, uint32_t t,
                            uint32_t lastServerTime) {
  const float d = static_cast<float>(std::max<int32_t>(1, static_cast<int32_t>(stepTime - lastServerTime)));
  const float e = static_cast<float>(std::max<int32_t>(1, static_cast<int32_t>(t - lastServerTime)));
  const float k = std::min(1.0f, e / d);
  x += (px - x) * k;
  z += (pz - z) * k;
}

// The root by the processor's own instruction, inline: a sum of squares is never below 0, so the
// library's error path (what std::sqrt keeps a test and a call for) is never taken; the root is the
// same.
inline float WalkedLength(float fromX, float fromZ, float toX, float toZ) {
  const float dx = toX - fromX, dz = toZ - fromZ;
#if defined(__SSE__)
  // The sum in every lane: no lane cleared first, no trip through an integer register.
  return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set1_ps(dx * dx + dz * dz)));
#else
  return std::sqrt(dx * dx + dz * dz);
#endif
}

// The walk's frames are the dividend over the speed, whole: frames + 1 is not reached below this
// dividend. Below it the quotient is under (frames + 1) x (1 - 2^-20), and its rounding to a float
// adds at most 2^-24 of it, so the float quotient stays under frames + 1 (0 when no such dividend
// is sure: a speed that is no finite positive number, frames out of the small range).
float WalkFramesBound(int32_t frames, float speed) {
  if (!(speed > 0 && speed <= 3.4e38f) || frames < 0 || frames >= (1 << 30)) return 0;
  const double bound = (static_cast<double>(frames) + 1) * static_cast<double>(speed) * (1 - 0x1p-20);
  float below = static_cast<float>(bound);
  if (static_cast<double>(below) > bound) below = std::nextafter(below, 0.0f);
  return below;
}

}  // namespace

void CGameActor::ReportStop() {
  ActorHooks.gameMessage(kReqSetActorReport, m_gid, static_cast<intptr_t>(m_pos.x), static_cast<intptr_t>(m_pos.z), 0);
}

void CGameActor::ReportMove() { ActorHooks.gameMessage(kReqClearActorReport, m_gid, 0, 0, 0); }

namespace {

// The walk's frames worked out by the division, and the span of dividends they hold for kept.
[[gnu::noinline]] void WorkOutWalkFrames(CGameActor& actor, const CActRes& act, float dividend) {
  const int count = act.GetMotionCount(actor.m_curAction);
  const int32_t frames = static_cast<int32_t>(dividend / actor.m_motionSpeed);
  if (frames != actor.m_walkFramesDone || count != actor.m_walkFramesCount) {
    actor.m_walkFramesDone = frames;
    actor.m_walkFramesCount = count;
    actor.m_walkFramesMotion = frames % count;
  }
  // A dividend below 0 (or none) keeps no span: the next tick divides again.
  const bool spans = dividend >= 0;
  actor.m_walkFramesFrom = spans ? dividend : 0;
  actor.m_walkFramesBelow = spans ? WalkFramesBound(frames, actor.m_motionSpeed) : 0;
  actor.m_walkFramesSpeed = actor.m_motionSpeed;
  actor.m_walkFramesAction = actor.m_curAction;
  actor.m_walkFramesSerial = act.ActionsSerial();
  actor.m_curMotion = actor.m_walkFramesMotion;
}

// The walk's frames kept from the last division, when they are still the quotient's: its dividend
// only grows with the distance, and from the one the frames were worked out at up to the bound they
// stay, at the same speed, for the same action of the same actions read.
inline bool WalkFramesHold(const CGameActor& actor, const CActRes& act, float dividend) {
  return dividend >= actor.m_walkFramesFrom && dividend < actor.m_walkFramesBelow &&
         actor.m_motionSpeed == actor.m_walkFramesSpeed && actor.m_curAction == actor.m_walkFramesAction &&
         act.ActionsSerial() == actor.m_walkFramesSerial;
}

inline float WalkFramesDividend(float walkDistance) { return walkDistance * 0.37f * 4; }

// The actor's own walk frame, through its class; the tick's answer.
[[gnu::noinline]] bool UpdateWalkMotionOf(CGameActor& actor) {
  actor.UpdateWalkMotion();
  return true;
}

// The walk frame at the end of a walk's tick, the kept one taken inline. Only this class's walk
// frame keeps a span (WorkOutWalkFrames is its only writer): a class whose walk frame is its own
// (and not this one's) never keeps one, so its own frame is asked every tick.
// The distance is the one the tick just wrote, passed on as it is.
inline bool KeepWalkFramesElseUpdate(CGameActor& actor, float walkDistance) {
  const CActRes* act = actor.GetActRes();
  if (act && WalkFramesHold(actor, *act, WalkFramesDividend(walkDistance))) [[likely]] {
    actor.m_curMotion = actor.m_walkFramesMotion;
    return true;
  }
  return UpdateWalkMotionOf(actor);
}

}  // namespace

void CGameActor::UpdateWalkMotion() {
  const CActRes* act = m_actRes;
  if (!act) return;
  const float dividend = WalkFramesDividend(m_walkDistance);
  if (WalkFramesHold(*this, *act, dividend)) [[likely]] {
    m_curMotion = m_walkFramesMotion;
    return;
  }
  WorkOutWalkFrames(*this, *act, dividend);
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

inline bool CGameActor::WalkTargetPoint(const CellStep& step, const CWorld* world, float& x, float& z) {
  WalkTarget& target = m_walkTarget;
  if (!target.known || !SameCellStep(target.step, step) || target.world != world) [[unlikely]] {
    FillWalkTarget(target, world, step);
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
    static_assert(offsetof(WalkHeading, lastZ) == 3 * sizeof(float), "the heading's point, then the last place");
    WalkLanes kept;
    std::memcpy(&kept, &m_heading, sizeof kept);
    const bool sameLine = towardPoint && m_heading.valid && WalkLanesEqual(kept, WalkLanes{px, pz, before.x, before.z});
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
  if (!arrives) [[likely]] {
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
  // A walker inside the world's step, neither frozen for a time nor vanishing, on toward the step's
  // point already worked out inside the frame's scope: most ticks of a walk. Only that is checked
  // here, before anything is written; every other tick goes the general way, and both work out the
  // same values. Nothing here calls out but the ground's height and the walk's frame when its kept
  // span does not hold: the rest is out of line.
  if (m_state == kActorStateWalk && WorldState.StepTimeHeld && !m_freezeUntil && !m_vanishEndTime &&
      ActorFrameHeld.held && !m_keepDirection && WalkTargetReady(m_walkTarget) &&
      m_walkTarget.world == ActorFrameHeld.values.world) [[likely]] {
    const uint32_t t = WorldState.StepServerTime;
    const float bx = m_pos.x, bz = m_pos.z;
    const float px = m_walkTarget.x, pz = m_walkTarget.z;
    // The share of the step's time is worked out from the kept step's time, which the tick goes on
    // with only when the path's step is that one: the division does not wait for the path's list.
    float x = bx, z = bz;
    WalkTowardPoint(x, z, px, pz, m_walkTarget.step.time, t, m_lastServerTime);
    const CellPathStepAt at = FindCellPathStep(m_path.m_steps, t);
    if (at.index != -1 && SameCellStep(m_walkTarget.step, *at.next)) [[likely]] {
      // The lanes of the heading as the last tick left it, as this one finds it and as it leaves it.
      const WalkLanes before = {px, pz, bx, bz};
      const WalkLanes after = {px, pz, x, z};
      if (WalkLanesMoved(after, before)) [[likely]] {
        // Along the line the last tick went: its angle is kept.
        WalkLanes kept;
        std::memcpy(&kept, &m_heading, sizeof kept);
        if (m_heading.valid && WalkLanesEqual(kept, before)) [[likely]] {
          const float direction = m_heading.direction;
          m_lastProcessTime = WorldState.StepTime;
          m_pathStep = at.index;
          m_pos.x = x;
          m_pos.z = z;
          m_heading = {px, pz, x, z, direction, true};
          m_direction = direction;
          m_curAction = MemoDirection8(direction, ActorFrameHeld.values.view) + m_baseAction;
          const float walked = m_walkDistance + WalkedLength(bx, bz, x, z);
          m_walkDistance = walked;
          // The tick's end: the actor moved, so it stands on the ground.
          m_lastServerTime = t;
          if (CWorld* world = ActorFrameHeld.values.world) world->GetGroundHeight(x, z, m_pos.y);
          return KeepWalkFramesElseUpdate(*this, walked);
        }
      } else {
        // A tick too short to move the actor (a float's step is more than the share): the place is
        // written as worked out (a -0 becomes +0), the heading stays, the walked length adds +0.
        m_lastProcessTime = WorldState.StepTime;
        m_pathStep = at.index;
        m_pos.x = x;
        m_pos.z = z;
        const float walked = m_walkDistance + 0.0f;
        m_walkDistance = walked;
        m_lastServerTime = t;
        return KeepWalkFramesElseUpdate(*this, walked);
      }
    }
  }
  // The general way, out of line: the walk's tick above keeps no registers for it.
  struct General {
    [[gnu::noinline]] static bool Tick(CGameActor& a) {
      // A walker inside the world's step: the walk with the step's times, and nothing else.
      if (a.m_state == kActorStateWalk && WorldState.StepTimeHeld && !a.m_freezeUntil && !a.m_vanishEndTime) {
        a.m_lastProcessTime = WorldState.StepTime;
        a.ProcessWalk(WorldState.StepServerTime);
        return true;
      }
      // Inside the world's step both times are the step's: asked once.
      const bool stepHeld = WorldState.StepTimeHeld != 0;
      const uint32_t now = stepHeld ? WorldState.StepTime : timeGetTime();
      if (a.m_freezeUntil && static_cast<int32_t>(now - a.m_freezeUntil) >= 0) {
        a.m_isMotionFrozen = 0;
        a.m_freezeUntil = 0;
      }
      if (a.m_vanishEndTime && !a.UpdateVanish()) return false;
      const uint32_t t = stepHeld ? WorldState.StepServerTime : ReadActorServerTime();
      if (a.m_state == kActorStateWalk) {
        // The walk ends the tick itself; nothing of it reads the process time, kept first.
        a.m_lastProcessTime = now;
        a.ProcessWalk(t);
        return true;
      }
      const CVec3 before = a.m_pos;
      switch (a.m_state) {
        case kActorStateStand: a.ProcessIdle(); break;
        case kActorStatePickUp:
        case kActorStateAttackVariant:
        case kActorStateFixedAction: a.m_isCasting = 0; [[fallthrough]];
        case kActorStateAttack:
        case kActorStateSecondAttack:
        case kActorStateOneShotReportsStop:
          a.ProcessMotion();
          if (a.m_isMotionFinished) a.ChangeState(kActorStateStand, 1);
          break;
        case kActorStateDead:
          if (!a.ProcessDead()) return false;
          break;
        case kActorStateHit: a.ProcessSlide(now); break;
        case kActorStateFaceTarget:
          a.m_isCasting = 0;
          a.ProcessMotion();
          if (CGameActor* target = a.m_targetGid ? a.FindTarget(a.m_targetGid) : nullptr) {
            if ((now - a.m_stateStartTime) / 24 % 34 == 0) a.FaceToward(target->m_pos.x, target->m_pos.z);
          }
          break;
        case kActorStateCast: a.ProcessCast(now); break;
        default:
          if (a.m_state == kActorStateIdleAnimation ||
              InRange(a.m_state, kActorStateScripted16, kActorStateScripted28) ||
              InRange(a.m_state, kActorStateScripted30, kActorStateScripted44) ||
              InRange(a.m_state, kActorStateScripted47, kActorStateSecondSwing)) {
            a.m_isCasting = 0;
            a.ProcessMotion();
          }
          break;
      }
      a.m_lastProcessTime = now;
      EndActorTick(a, t, before.x, before.z, ActorWorld());
      return true;
    }
  };
  return General::Tick(*this);
}

bool CGameActor::UpdateVanish() {
  if (!m_vanishEndTime) return true;
  const int32_t remaining = static_cast<int32_t>(m_vanishEndTime - ActorNow());
  if (remaining <= 0) return false;
  SetArgb(std::min(255, remaining / 2), -1, -1, -1);
  return true;
}
