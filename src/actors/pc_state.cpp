// The player character's states: its own action rows (the battle-ready pose after a fight, the
// jobs that spin or leap), the step of the states it plays itself, and the attack with its second
// motion and the arrows a bow or a second race shoots.
#include <algorithm>
#include <initializer_list>

#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/pc.h"
#include "actors/player.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/jobrulesset.h"
#include "context/screenstate.h"
#include "core/lua/luabridge.h"
#include "core/syslib/random.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// The action group of the battle-ready pose.
constexpr int kActionBattleReady = 32;
// Ticks of 24 ms between the turns toward the target in state 8.
constexpr uint32_t kFacingTurnTicks = 34;

bool PcJobIn(std::initializer_list<int32_t> jobs, int32_t job) {
  return std::find(jobs.begin(), jobs.end(), job) != jobs.end();
}

// The jobs whose second attack motion comes by chance rather than by their weapons.
bool IsRandomSecondAttackJob(int32_t job) {
  return PcJobIn({4046, 4047, 4048, 4225, 4226, 4238, 4239, 4241, 4243, 4244}, job);
}

int LeapActionFor(int32_t j) {
  if (PcJobIn({14, 19, 20, 4037, 4042, 4043, 4046, 4047, 4048, 24, 4225, 4226, 4238, 4228, 4239, 4241, 4243, 4244},
              j)) {
    return 32;
  }
  if (j >= 4218 && j <= 4221) return 80;
  return 96;
}

}  // namespace

int CPc::ActionForState(int state) const {
  const int32_t j = GetSpriteJob();
  switch (state) {
    case kActorStateStand: return kActionBattleReady;
    case kActorStateSit: return 16;
    case kActorStateAttackVariant: return LeapActionFor(j);
    case kActorStateFaceTarget: return j == 4218 || j == 4220 ? 40 : 96;
    default: return 0;
  }
}

bool CPc::CastsWithSecondMotion() const {
  return JobRules::CheckActorLayerRule(GetSpriteJob(), m_sex, m_weapon, m_leftHand);
}

bool CPc::IsItemUsingArrow(int32_t weaponType) {
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  bool uses = false;
  if (!context || !CallLuaFunction(luaBridge, "IsItemUsingArrow", "d>b", weaponType, &uses)) {
    return false;
  }
  return uses;
}

bool CPc::IsLocalPlayer() const {
  const CWorld* world = ActorHooks.world();
  return world && world->m_player && static_cast<const CPc*>(world->m_player) == this;
}

bool CPc::ProcessState() {
  const uint32_t now = ActorNow();
  if (m_freezeUntil && static_cast<int32_t>(now - m_freezeUntil) >= 0) {
    m_isMotionFrozen = 0;
    m_freezeUntil = 0;
  }
  if (!UpdateVanish()) return false;
  switch (m_state) {
    case kActorStateAttack:
    case kActorStateAttackVariant:
    case kActorStateFixedAction:
      ProcessMotion();
      if (m_isMotionFinished) ChangeState(kActorStateStand, 1);
      return true;
    case kActorStateDead:
      ProcessMotion();
      m_scriptPairActive = m_scriptFiveActive = 0;
      m_isMotionFrozen = 0;
      return true;
    case kActorStateSit: ProcessMotion(); return true;
    case kActorStateFaceTarget:
      ProcessMotion();
      if ((now - m_stateStartTime) / 24 % kFacingTurnTicks == 0) {
        const CWorld* world = ActorHooks.world();
        if (const CGameActor* target = world && m_targetGid ? world->FindActor(m_targetGid) : nullptr) {
          FaceToward(target->m_pos.x, target->m_pos.z);
        }
      }
      return true;
    case kActorStateSecondSwing:
      ProcessMotion();
      if (m_isMotionFinished) m_state = kActorStateAttack;
      return true;
    default: return CGameActor::ProcessState();
  }
}

void CPc::ShootArrow(int32_t job) { ActorHooks.createArrow(m_pos, m_targetGid, m_motionSpeed * m_attackMotion, job); }

void CPc::StartAttack(int state, int flag, bool second) {
  CGameActor::ChangeState(second ? kActorStateSecondAttack : kActorStateAttack, flag);
  const int32_t job = GetSpriteJob();
  m_attackMotion = JobRules::GetKindFactor(job, m_sex, m_weapon, second ? 1 : 0);
  // A motion time of 0 or less from the server would divide by zero: such a speed counts as 1.
  const float speed = m_motionSpeed > 0 ? m_motionSpeed : 1.0f;
  if (state == kActorStateSecondAttack) {
    if (m_leftHand == 0 && (m_weapon == 13 || m_weapon == 14)) {
      ShootArrow(0);
      m_attackMotion += 8 / speed;
    }
    return;
  }
  const int32_t weaponType = m_weapon > 105 ? JobRules::GetWeaponClassNum(m_weapon) : m_weapon;
  if (!IsItemUsingArrow(weaponType)) return;
  if (GetSkipArrow()) {
    SetSkipArrow(0);
  } else {
    ShootArrow(0);
  }
  m_attackMotion += 8 / speed;
  if (JobRules::IsDoramJob(job) && m_isDoramLook == 1) {
    ShootArrow(job);
    m_attackMotion += 8 / speed;
  }
}

void CPc::ChangeState(int state, int flag) {
  if (m_state == kActorStateDead || m_isStateLocked || state == -1) return;
  if (m_state == kActorStateHit && flag == 1) {
    m_pos.x = m_slideTo[0];
    m_pos.z = m_slideTo[1];
  }
  const int a = GetAppearanceJob() > 0 ? MonsterActionForState(state) : ActionForState(state);
  const int previous = m_state;
  const int32_t job = GetSpriteJob();
  switch (state) {
    case kActorStateStand: {
      CGameActor::ChangeState(kActorStateStand, flag);
      if (PcJobIn({4047, 4226, 4239, 4241}, job) && IsLocalPlayer()) {
        // These jobs stand tall: the camera comes back within its farthest distance.
        CView* view = ActorHooks.view();
        const float farthest = ScreenState.g_maxOutdoorViewDistance;
        if (view && view->m_distance > farthest) view->m_distance = view->m_targetDistance = farthest;
      }
      m_curMotion = m_headDir;
      if (previous == kActorStateAttack || previous == kActorStateHit || previous == kActorStateFaceTarget ||
          m_honorValue != 0) {
        SetAction(a, 4, 0);
      }
      break;
    }
    case kActorStateWalk:
      m_isCasting = 0;
      if (m_bodyState != 1 && m_bodyState != 2) m_isMotionFrozen = 0;
      m_headDir = 0;
      CGameActor::ChangeState(kActorStateWalk, flag);
      break;
    case kActorStateAttack:
    case kActorStateSecondAttack: {
      m_isCasting = 0;
      if (m_bodyState != 1 && m_bodyState != 2) m_isMotionFrozen = 0;
      bool second = JobRules::CheckActorLayerRule(job, m_sex, m_weapon, m_leftHand);
      if (state == kActorStateAttack && IsRandomSecondAttackJob(job)) second = Rand() % 10 < 7;
      StartAttack(state, flag, second);
      break;
    }
    case kActorStateSit:
      ReportStop();
      SetAction(a, 4, 1);
      m_isMotionFinished = 1;
      m_curMotion = m_headDir;
      break;
    case kActorStateAttackVariant: {
      if (m_state == kActorStateSit) return;
      SetAction(a, 6, 1);
      if (PcJobIn({4015, 4020, 4021, 4066, 4073, 15, 4016, 4038, 4070, 4077}, job)) {
        SetTicksPerStep(4);
        StartPairSequence(96, 0, 0, 96, 0, 1, 400, 0);
      } else if (job == 25 || job == 4222) {
        SetTicksPerStep(4);
        StartPairSequence(96, 2, 5, 96, 5, 1, 1000, 0);
      } else if (job == 24 || job == 4228) {
        SetTicksPerStep(4);
        StartPairSequence(96, 0, 3, 96, 3, 1, 1000, 0);
      }
      m_attackMotion = 6.0f;
      break;
    }
    case kActorStateFaceTarget:
      ReportStop();
      SetAction(a, 6, 1);
      m_isMotionFinished = 1;
      break;
    default: CGameActor::ChangeState(state, flag); return;
  }
  m_curAction = GetDirection8(m_direction) + m_baseAction;
  m_state = state;
  m_stateStartTime = ActorNow();
}
