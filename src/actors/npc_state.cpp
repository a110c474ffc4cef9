// State changes of the NPC families: the invisible kinds change their area or height and never
// their action; a non-player character always stands; monsters and companions play their actions.
#include <algorithm>
#include <cstdint>

#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/mercenaryai.h"
#include "actors/npc.h"
#include "context/appearancequeries.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"

namespace {

constexpr int32_t kJobAlwaysStates = 565;
constexpr uint8_t kObjectTypeNpcOverride = 12;
constexpr int32_t kPortalLeastArea = 10;
constexpr float kSpotLowerPerCell = 5.0f;
constexpr int32_t kHomunculusOwnAttack = 6052;

// A performance's first action and the talk digit it adds (performances 1 to 4).
struct Performance {
  int action;
  int talkDigit;
};
constexpr Performance kPerformances[] = {{40, 7}, {48, 8}, {56, 9}, {64, 5}};

}  // namespace

bool CNpc::IsNpcKind() const {
  const bool context = HasClientContext();
  return context ? ContextCompareActorKind(m_gid, GetSpriteJob()) : IsNpcSpriteJob(GetSpriteJob());
}

void CNpc::ChangeState(int state, int flag) {
  (void)flag;
  if (state == -1) return;
  // A motion the server asked of the homunculus ends with the homunculus's own next state, not
  // with any other actor's.
  if (const CompanionState* context = ContextCompanions(); context && context->IsOwnHomunId(m_gid)) {
    CompanionAIState.pendingHomunMotion = 0;
  }
  switch (GetSpriteJob()) {
    case kJobWarpPortal:
      if (m_areaWidth < kPortalLeastArea) m_areaWidth = kPortalLeastArea;
      if (m_areaHeight < kPortalLeastArea) m_areaHeight = kPortalLeastArea;
      if (!m_portalEffectStarted && m_isShown) {
        LaunchEffect(kPortalEffect, {}, 0);
        m_portalEffectStarted = 1;
      }
      return;
    case kJobEffectSpot: m_pos.y -= static_cast<float>(m_areaHeight) * kSpotLowerPerCell; return;
    case kJobClickArea: {
      // Sizes come from entry records: a doubled size stops at the largest number.
      auto doubled = [](int32_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} * 2, INT32_MIN, INT32_MAX));
      };
      m_areaWidth = doubled(m_areaWidth);
      m_areaHeight = doubled(m_areaHeight);
      return;
    }
    case kJobHidden: return;
    default: break;
  }
  // The NPC's own object type decides: an actor typed 12 keeps its states.
  if (IsNpcKind() && GetSpriteJob() != kJobAlwaysStates && m_objectType != kObjectTypeNpcOverride) {
    SetAction(0, 4, 0);
    ReportStop();
    return;
  }
  ApplyState(state);
}

void CNpc::ApplyState(int state) {
  const int32_t job = GetSpriteJob();
  const bool mercenary = IsMercenarySpriteJob(job);
  if (m_state == kActorStateHit) {
    m_pos.x = m_slideTo[0];
    m_pos.z = m_slideTo[1];
  }
  const int oldState = m_state;
  auto releaseFreeze = [this] {
    if (m_bodyState != 1 && m_bodyState != 2) m_isMotionFrozen = 0;
  };
  auto burstFrozen = [this] {
    if (m_bodyState != 2) return;
    HandleMessage(nullptr, kActorMsgFrozenOff, 0, 0, 0, 0);
    HandleMessage(nullptr, kActorMsgFrozenBurst, 0, 0, 0, 0);
  };
  CompanionState* companionState = ContextCompanions();
  PlayerState* playerState = ContextPlayer();
  switch (state) {
    case kActorStateStand:
      m_depthByPerspective = 0;
      m_isPickable = 1;
      SetAction(0, 4, 0);
      if (m_honorValue != 0) {
        int32_t talk = 0;
        if (m_honorValue >= 1 && m_honorValue <= 4) {
          const Performance& p = kPerformances[m_honorValue - 1];
          SetAction(p.action, 4, 1);
          const int32_t level = companionState ? IdRules::GetGaugeLevel(companionState->m_petRatios[0]) : 0;
          // Wide, then cut: a job from an entry record can be any number (the key then names no talk).
          talk = static_cast<int32_t>(int64_t{1000} * job + 100 * p.talkDigit + int64_t{10} * level +
                                      (companionState ? playerState->GetSex() : 0));
        } else {
          SetAction(40, 4, 1);
        }
        if (companionState && companionState->IsOwnPetId(m_gid)) ActorHooks.gameMessage(kReqPetEmotion, talk, 0, 0, 0);
        m_honorValue = 0;
        m_isMotionFinished = 0;
      } else {
        if (oldState != kActorStateStand) m_idleTalkTime = ActorNow();
        if (companionState) {
          if (companionState->m_homunMoveTarget[2])
            companionState->m_homunMoveTarget[0] = companionState->m_homunMoveTarget[1] =
                companionState->m_homunMoveTarget[2] = 0;
          if (companionState->m_mercMoveTarget[2])
            companionState->m_mercMoveTarget[0] = companionState->m_mercMoveTarget[1] =
                companionState->m_mercMoveTarget[2] = 0;
        }
      }
      ReportStop();
      break;
    case kActorStateWalk:
      releaseFreeze();
      SetAction(8, mercenary ? 6 : 4, 0);
      ReportMove();
      break;
    case kActorStateAttack:
      releaseFreeze();
      if (m_objectType == kObjectTypeHomunculus) {
        SetAction(job == kHomunculusOwnAttack ? 16 : (Rand() % 2 == 0 ? 48 : 16), 4, 1);
      } else if (mercenary) {
        SetAction(80, 3, 1);
      } else {
        SetAction(16, 4, 1);
      }
      m_attackMotion = static_cast<float>(GetAttackMotion());
      ReportStop();
      LaunchSkillProjectile(m_targetGid, m_motionSpeed * m_attackMotion);
      break;
    case kActorStateDead:
      m_scriptPairActive = m_scriptFiveActive = m_scriptHold = 0;
      m_isMotionFrozen = 0;
      burstFrozen();
      m_depthByPerspective = 1;
      m_isPickable = 0;
      if (mercenary) {
        SetAction(64, 4, 1);
      } else {
        SetAction(32, 8, 1);
      }
      ReportMove();
      break;
    case kActorStateHit:
      if (m_scriptPairActive || m_scriptFiveActive) return;
      if (mercenary) {
        SetAction(48, 5, 1);
      } else if (m_curAction < 40) {
        SetAction(24, 4, 1);
        ReportStop();
      } else {
        ProcessMotion();
        return;
      }
      break;
    case kActorStateAttackVariant:
      if (m_objectType == kObjectTypeMercenary) SetAction(16, 4, 1);
      if (m_objectType == kObjectTypeHomunculus || m_objectType == kObjectTypeOther) SetAction(40, 4, 1);
      if (mercenary) SetAction(96, 6, 1);
      break;
    case kActorStateIdleAnimation:
      burstFrozen();
      m_depthByPerspective = 0;
      m_isMotionFinished = 1;
      m_isMotionFrozen = 1;
      SetAction(0, 8, 1);
      break;
    default: break;
  }
  m_curAction = m_baseAction + GetDirection8(m_direction);
  m_state = state;
  m_stateStartTime = ActorNow();
}
