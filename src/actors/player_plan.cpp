// The local player's plan step: walk toward the plan's target until it is in reach, then send the
// request once. The server is protected by throttles, not queues: 350 ms between walk requests,
// 450 ms (attack) or 1,200 ms (chase) between chase walks, 1,200 ms between attack requests.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/grannygameactor.h"
#include "actors/item.h"
#include "actors/player.h"
#include "actors/playermodelink.h"
#include "context/ownplayervalues.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "effects/classes/skill.h"
#include "world/world.h"

namespace {

constexpr int32_t kPlanReachModelKind = 1;
constexpr float kPlanModelReach = 20.0f;
constexpr int32_t kPlanModelShift = 5;
constexpr int32_t kGroundOnlyRangeSkill = 124;
constexpr int32_t kGroundMinimumRange = 5;

// States from 16 up are the scripted ones, in which the plan goes on.
bool PlanGateA(int state) { return state == 0 || state == 1 || state == 4 || state >= 16; }

bool AttackGateAllows(int32_t job, int state) {
  const bool base = state == 0 || state == 1 || state == 4;
  const bool withCasts = base || state == 7 || state == 8;
  if (job == 16 || job == 4017 || job == 4039) return withCasts;
  if ((job >= 4046 && job <= 4265) || job == 24 || job == 25) return withCasts || state >= 16;
  return base;
}

// Within n cells, in world units of 5 a cell.
bool PlanInRange(int32_t n, float distance) { return static_cast<float>(n) * 5.0f + 5.5f >= distance; }

bool PlanWithinCells(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t range) {
  return std::llabs(int64_t{x1} - x2) <= range && std::llabs(int64_t{y1} - y2) <= range;
}

const C3dGrannyGameActor* AsModel(const CGameActor& actor) { return dynamic_cast<const C3dGrannyGameActor*>(&actor); }

// How far the player is from reaching the actor: the distance less the actor's body.
float ReachDistance(const CGameActor& target, const CVec3& from) {
  const float d = target.DistanceTo3d(from.x, from.y, from.z);
  const C3dGrannyGameActor* model = AsModel(target);
  if (model && model->m_modelKind == kPlanReachModelKind) return std::max(0.0f, d - kPlanModelReach);
  const int32_t r = target.GetLocationRadius();
  if (r > 0) return std::max(0.0f, d - static_cast<float>(r + 1) * 4.0f);
  return std::max(0.0f, d);
}

bool IsUnitAttacked(int32_t job) {
  for (int32_t u : {141, 143, 152, 218, 222, 230}) {
    if (u == job) return true;
  }
  return false;
}

bool IsUnitWalkedToWhileAttacking(int32_t job) { return job == 141 || job == 143 || job == 152; }

}  // namespace

CellShift PlanBearingShift(float theta, int32_t a) {
  struct Sector {
    float below;
    int32_t x, y;
  };
  // Sectors of 45 degrees from 25; below 25 and from 340 up the target lies toward -z.
  static constexpr Sector kSectors[] = {{25, 0, 1},    {70, 1, 1},   {115, 1, 0},  {160, 1, -1}, {205, 0, -1},
                                        {250, -1, -1}, {295, -1, 0}, {340, -1, 1}, {360, 0, 1}};
  for (const Sector& s : kSectors) {
    if (theta < s.below) return {s.x * a, s.y * a};
  }
  return {0, a};
}

bool CPlayer::PlayerCell(const IPlayerModeLink& mode, int32_t& x, int32_t& y) const {
  return mode.WorldToCell(m_pos.x, m_pos.z, x, y);
}

bool CPlayer::HasArrived(const IPlayerModeLink& mode) const {
  int32_t x = 0, y = 0;
  return PlayerCell(mode, x, y) && x == m_walkGoalX && y == m_walkGoalY;
}

void CPlayer::ProcessPlan() {
  IPlayerModeLink* mode = ActorHooks.playerMode();
  if (!mode) return;
  switch (m_plan) {
    case kPlanAttack:
    case kPlanChase: StepAttackPlan(*mode, ActorNow()); break;
    case kPlanPickUp: StepPickUpPlan(*mode); break;
    case kPlanSkillOnActor: StepSkillOnActorPlan(*mode); break;
    case kPlanSkillOnCell: StepSkillOnCellPlan(*mode); break;
    case kPlanSkillOnGroundObject: StepGroundObjectPlan(*mode); break;
    default: break;
  }
}

void CPlayer::StepAttackPlan(IPlayerModeLink& mode, uint32_t now) {
  CWorld* world = ActorHooks.world();
  const CGameActor* target = world ? world->FindActor(static_cast<int32_t>(m_planTargetId)) : nullptr;
  if (!target) {
    HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
    return;
  }
  // A target lying dead keeps the plan waiting.
  if (target->m_state == kActorStateDead) return;
  if (!AttackGateAllows(GetSpriteJob(), m_state)) return;
  const int32_t range = OwnPlayer.attackRange;
  if (HasArrived(mode) || PlanInRange(range, ReachDistance(*target, m_pos))) {
    AttackStep(now);
    return;
  }
  const bool chase = m_plan == kPlanChase;
  const bool due = now - m_lastChaseWalkTime > (chase ? kChaseWalkGapMs : kAttackWalkGapMs);
  float aimX = target->m_pos.x, aimZ = target->m_pos.z;
  if (!chase && !mode.CellToWorld(target->m_cellX, target->m_cellY, aimX, aimZ)) return;
  int32_t x = 0, y = 0;
  if (!mode.CellTowardPoint(m_pos.x, m_pos.z, aimX, aimZ, x, y, range)) return;
  if ((x == m_walkGoalX && y == m_walkGoalY) || m_state == kActorStateAttack || m_isAttackRequested || !due) return;
  m_lastChaseWalkTime = now;
  m_walkGoalX = x;
  m_walkGoalY = y;
  HandleMessage(this, kActorMsgPlayerSendWalk, x, y, 0, 0);
}

void CPlayer::AttackStep(uint32_t now) {
  // A single attack ends the plan; its request is still made once.
  if (m_attackMode == kAttackOnce) HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
  if (m_isAttackRequested) return;
  if (now - m_lastAttackRequestTime <= kAttackRequestGapMs) return;
  ++m_attackRequestCount;
  m_lastAttackRequestTime = now;
  m_isAttackRequested = 1;
  HandleMessage(this, m_attackMode == kAttackOnce ? kActorMsgPlayerSendSingleAttack : kActorMsgPlayerSendAttack, 0, 0,
                0, 0);
}

void CPlayer::StepPickUpPlan(IPlayerModeLink& mode) {
  CWorld* world = ActorHooks.world();
  const CItem* item = world ? world->FindItem(static_cast<int32_t>(m_planTargetId)) : nullptr;
  if (!item) {
    HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
    return;
  }
  int32_t px = 0, py = 0, qx = 0, qy = 0;
  if (!PlayerCell(mode, px, py) || !mode.WorldToCell(item->m_pos.x, item->m_pos.z, qx, qy)) return;
  int32_t ax = qx, ay = qy;
  const bool approach = mode.StepTowardCell(px, py, ax, ay);
  if (m_state != kActorStateStand && m_state < kActorStateScripted16) return;
  if (PlanWithinCells(px, py, qx, qy, 1)) {
    HandleMessage(this, kActorMsgPlayerTurnToCell, qx, qy, 0, 0);
    const int32_t id = item->m_itemGid;
    if (!mode.IsPickUpListed(id)) {
      mode.AddPickUp(id);
      ActorHooks.gameMessage(kReqPickUpItem, id, 0, 0, 0);
    }
    HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
    return;
  }
  if (!approach || (ax == m_walkGoalX && ay == m_walkGoalY)) return;
  m_walkGoalX = ax;
  m_walkGoalY = ay;
  HandleMessage(this, kActorMsgPlayerSendWalk, ax, ay, 0, 0);
}

void CPlayer::StepSkillOnActorPlan(IPlayerModeLink& mode) {
  const PlayerState* context = ContextPlayer();
  CWorld* world = ActorHooks.world();
  const bool self = context && m_planTargetId == context->m_accountId;
  const CGameActor* target = self ? this : world ? world->FindActor(static_cast<int32_t>(m_planTargetId)) : nullptr;
  if (!target) {
    HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
    return;
  }
  const int32_t n = mode.SkillAttackRange(m_planSkillId, m_planSkillLevel);
  int32_t x = 0, y = 0;
  const bool approach = mode.CellTowardPoint(m_pos.x, m_pos.z, target->m_pos.x, target->m_pos.z, x, y, n);
  if (!PlanGateA(m_state)) return;
  if (PlanInRange(n, ReachDistance(*target, m_pos)) || HasArrived(mode)) {
    HandleMessage(this, kActorMsgPlayerSendSkillOnActor, 0, 0, 0, 0);
    HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
    return;
  }
  if (!approach || (x == m_walkGoalX && y == m_walkGoalY) || m_state == kActorStateAttack) return;
  m_walkGoalX = x;
  m_walkGoalY = y;
  // The walk aims past the approach cell by the target's body, on the side it lies.
  const C3dGrannyGameActor* model = AsModel(*target);
  const int32_t a = model && model->m_modelKind == kPlanReachModelKind ? kPlanModelShift : target->GetLocationRadius();
  CellShift shift;
  if (a != 0) {
    const float theta = GetDirectionAngle(m_pos.x, m_pos.z, target->m_pos.x, target->m_pos.z);
    shift = PlanBearingShift(theta, a);
  }
  HandleMessage(this, kActorMsgPlayerSendWalk, x + shift.x, y + shift.y, 0, 0);
}

void CPlayer::StepSkillOnCellPlan(IPlayerModeLink& mode) {
  const int32_t n = mode.SkillAttackRange(m_planSkillId, m_planSkillLevel);
  float gx = 0, gz = 0;
  if (!mode.CellToWorld(m_planCellX, m_planCellY, gx, gz)) return;
  int32_t x = 0, y = 0;
  const bool approach = mode.CellTowardPoint(m_pos.x, m_pos.z, gx, gz, x, y, n);
  if (!PlanGateA(m_state)) return;
  if (PlanInRange(n, DistanceTo3d(gx, m_pos.y, gz)) || HasArrived(mode)) {
    HandleMessage(this, kActorMsgPlayerSendSkillOnCell, 0, 0, 0, 0);
    HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
    return;
  }
  if (!approach || (x == m_walkGoalX && y == m_walkGoalY) || m_state == kActorStateAttack) return;
  m_walkGoalX = x;
  m_walkGoalY = y;
  HandleMessage(this, kActorMsgPlayerSendWalk, x, y, 0, 0);
}

void CPlayer::StepGroundObjectPlan(IPlayerModeLink& mode) {
  CWorld* world = ActorHooks.world();
  const CSkill* unit = world ? world->FindSkill(m_planTargetId) : nullptr;
  if (!unit) {
    HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
    return;
  }
  int32_t qx = 0, qy = 0;
  float cx = 0, cz = 0;
  if (!mode.WorldToCell(unit->m_pos.x, unit->m_pos.z, qx, qy) || !mode.CellToWorld(qx, qy, cx, cz)) return;
  int32_t n = mode.SkillAttackRange(m_planSkillId, m_planSkillLevel);
  if (ActorHooks.gameMessage(kReqGetTargetingMode, 0, 0, 0, 0) == 0 && n < kGroundMinimumRange &&
      m_planSkillId != kGroundOnlyRangeSkill) {
    n = std::max(kGroundMinimumRange, OwnPlayer.attackRange);
  }
  int32_t x = 0, y = 0;
  const bool approach = mode.CellTowardPoint(m_pos.x, m_pos.z, cx, cz, x, y, n);
  if (!PlanGateA(m_state)) return;
  if (PlanInRange(n, DistanceTo3d(cx, m_pos.y, cz)) || HasArrived(mode)) {
    if (IsUnitAttacked(unit->m_job) && m_planSkillId == 0) {
      AttackStep(ActorNow());
      return;
    }
    HandleMessage(this, kActorMsgPlayerSendSkillOnActor, 0, 0, 0, 0);
    HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
    return;
  }
  if (!approach || (x == m_walkGoalX && y == m_walkGoalY)) return;
  if (m_state == kActorStateAttack && !IsUnitWalkedToWhileAttacking(unit->m_job)) return;
  m_walkGoalX = x;
  m_walkGoalY = y;
  HandleMessage(this, kActorMsgPlayerSendWalk, x, y, 0, 0);
}
