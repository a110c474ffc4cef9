// State changes: the action group each state plays, the action each state starts with its extra
// work, and the canned sequences of the scripted states 16 to 51.
#include <iterator>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "core/syslib/random.h"

namespace {

// The group of the attack with the second motion, which two states play for some actors.
constexpr int kSecondMotionAction = 88;
// The one drawing job whose plain attack shoots a missile at once.
constexpr int32_t kJobShootingOnAttack = 1285;

// A scripted state's sequence: pair (first, last, final action: 0 none / 1 the state's, final
// frame, duration, loop) or five steps (action 0: the state's; frames), and its ticks per step.
struct PairRow {
  int state, ticks, first, last, finalIsAction, finalFrame;
  uint32_t duration;
  int loop;
};
constexpr PairRow kPairRows[] = {
    {16, 10, 1, 3, 0, 0, 99999999, 1}, {17, 10, 1, 3, 1, 1, 99999999, 1}, {18, 10, 0, 0, 1, 0, 3000, 0},
    {21, 10, 0, 0, 1, 0, 2000, 0},     {22, 10, 2, 2, 1, 2, 2000, 0},     {23, 10, 3, 3, 1, 3, 2000, 0},
    {24, 10, 4, 4, 1, 4, 2000, 0},     {25, 10, 1, 1, 1, 1, 2000, 0},     {27, 10, 5, 5, 1, 5, 3000, 0},
    {30, 10, 1, 1, 1, 1, 2000, 0},     {33, 10, 2, 2, 1, 2, 1000, 0},     {34, 10, 3, 3, 1, 3, 1000, 0},
    {35, 6, 0, 1, 1, 1, 500, 0},       {36, 6, 2, 5, 1, 5, 1000, 0},      {39, 6, 4, 5, 1, 5, 500, 0},
    {48, 6, 4, 5, 1, 5, 500, 0},       {40, 6, 0, 2, 1, 2, 500, 0},       {42, 10, 0, 0, 1, 0, 500, 0},
    {43, 10, 5, 5, 1, 5, 500, 0},      {44, 10, 4, 4, 1, 4, 500, 0},      {47, 6, 0, 3, 1, 3, 9999999, 1},
    {49, 6, 0, 7, 1, 7, 1000, 0},      {50, 10, 0, 0, 1, 0, 9999999, 0},
};

struct FiveRow {
  int state, ticks;
  uint8_t actions[5];  // 0: the state's action
  uint8_t frames[5];
  uint32_t duration;
};
constexpr FiveRow kFiveRows[] = {
    {19, 10, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 1}, 3000}, {20, 10, {0, 0, 0, 0, 8}, {1, 1, 1, 1, 5}, 3000},
    {28, 10, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}, 1000}, {31, 5, {80, 80, 80, 80, 80}, {3, 5, 7, 8, 2}, 500},
    {32, 5, {0, 0, 0, 0, 0}, {4, 5, 6, 7, 2}, 500},   {46, 20, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 1}, 3000},
    {51, 4, {0, 0, 0, 0, 0}, {2, 3, 4, 4, 4}, 500},
};

const ActorStateActions& ActionsOf(int state) {
  const bool listed = state >= 0 && static_cast<size_t>(state) < std::size(kActorStateActions);
  return listed ? kActorStateActions[state] : kActorStateActionsBeyond;
}

// The drawing jobs whose scripted state 26 plays the second motion's group, with their own frames.
bool IsLateScriptJob(int32_t job) { return job == 4049 || job == 4227 || job == 4240 || job == 4242; }

}  // namespace

int CGameActor::MonsterActionForState(int state) { return ActionsOf(state).monsterAction; }

int CGameActor::ActionForState(int state) const {
  if (GetAppearanceJob() >= 1) return MonsterActionForState(state);
  if (state == kActorStateCast && CastsWithSecondMotion()) return kSecondMotionAction;
  if (state == kActorStateScripted26 && IsLateScriptJob(GetSpriteJob())) return kSecondMotionAction;
  return ActionsOf(state).action;
}

void CGameActor::StartScriptedState(int state, int a) {
  const auto action = static_cast<uint8_t>(a);
  auto pair = [&](int ticks, int first, int last, int finalFrame, uint32_t duration, int loop, bool finalAction) {
    m_scriptTicksPerStep = static_cast<uint8_t>(ticks);
    StartPairSequence(a, first, last, finalAction ? a : 0, finalFrame, 1, duration, loop);
  };
  auto five = [&](int ticks, const uint8_t(&actions)[5], const uint8_t(&frames)[5], uint32_t duration) {
    uint8_t drawn[5];
    for (int i = 0; i < 5; ++i) drawn[i] = actions[i] ? actions[i] : action;
    m_scriptTicksPerStep = static_cast<uint8_t>(ticks);
    StartFiveStepSequence(drawn, frames, 1, duration, 0);
  };
  const int32_t job = GetSpriteJob();
  if (state == kActorStateScripted26) {
    const bool late = IsLateScriptJob(job);
    const uint8_t e = late ? 4 : 2, d = late ? 7 : 4, c = late ? 2 : 4;
    five(4, {0, 0, 0, 0, 0}, {e, static_cast<uint8_t>(e + 1), static_cast<uint8_t>(e + 2), d, c}, 500);
  } else if (state == kActorStateScripted37 || state == kActorStateScripted41) {
    const int f = state == kActorStateScripted37 ? 2 + Rand() % 2 : 1 + Rand() % 2;
    pair(10, f, f, f, 500, 0, true);
  } else if (state == kActorStateScripted38) {
    if (Rand() % 2 == 0) {
      five(6, {0, 0, 0, 0, 0}, {3, 2, 1, 0, 0}, 1000);
    } else {
      pair(6, 0, 3, 3, 1000, 0, true);
    }
  } else {
    for (const PairRow& row : kPairRows) {
      if (row.state == state)
        pair(row.ticks, row.first, row.last, row.finalFrame, row.duration, row.loop, row.finalIsAction);
    }
    for (const FiveRow& row : kFiveRows) {
      if (row.state == state) five(row.ticks, row.actions, row.frames, row.duration);
    }
  }
  if (state == kActorStateScripted19 && !(job >= 4217 && job <= 4221)) LaunchEffect(445, {}, 0);
  if (state >= kActorStateScripted21 && state <= kActorStateScripted25) LaunchEffect(449, {}, 0);
  if (state == kActorStateScripted46) LaunchEffect(1072, {}, 0);
  if (state == kActorStateScriptedAttack || state == kActorStateSecondSwing) m_isMotionFinished = 0;
}

void CGameActor::ChangeState(int state, int flag) {
  if (m_state == kActorStateDead || m_isStateLocked || state == -1) return;
  if (m_state == kActorStateHit && flag == 1) {
    m_pos.x = m_slideTo[0];
    m_pos.z = m_slideTo[1];
  }
  const int a = ActionForState(state);  // a monster look's table when it has one
  const int oldState = m_state;
  switch (state) {
    case kActorStateStand: {
      SetAction(a, 4, 0);
      m_isMotionFinished = 1;
      ReportStop();
      break;
    }
    case kActorStateWalk:
      if (!m_playArrivalSequence) SetAction(a, 6, 0);
      ReportMove();
      break;
    case kActorStateAttackVariant:
      if (oldState == kActorStateSit) return;
      [[fallthrough]];
    case kActorStateAttack:
    case kActorStateSecondAttack:
      SetAction(a, 3, 1);
      if (CGameActor* target = FindTarget(m_targetGid)) FaceToward(target->m_pos.x, target->m_pos.z);
      if (GetSpriteJob() == kJobShootingOnAttack) LaunchSkillProjectile(m_targetGid, 28.0f);
      m_attackMotion = static_cast<float>(GetAttackMotion());
      ReportStop();
      break;
    case kActorStateDead:
      m_scriptPairActive = m_scriptFiveActive = 0;
      m_isMotionFrozen = 0;
      if (m_bodyState == 2) {
        HandleMessage(nullptr, kActorMsgFrozenOff, 0, 0, 0, 0);
        HandleMessage(nullptr, kActorMsgFrozenBurst, 0, 0, 0, 0);
      }
      m_depthByPerspective = 1;
      m_isMotionFinished = 0;
      SetAction(a, 4, 1);
      break;
    case kActorStateHit: {
      if (m_scriptPairActive || m_scriptFiveActive) return;
      if (CGameActor* attacker = FindTarget(m_targetGid))
        attacker->HandleMessage(this, kEffectMsgStopSecondary, 0, 0, 0, 0);
      SetAction(a, 5, 1);
      const int32_t job = GetSpriteJob();
      if (job != 230 && job != 141) ReportStop();
      break;
    }
    case kActorStatePickUp:
      m_isCasting = 0;
      m_isMotionFrozen = 0;
      SetAction(a, 6, 1);
      break;
    case kActorStateOneShot: SetAction(a, 6, 1); break;
    case kActorStateOneShotReportsStop:
      SetAction(a, 3, 1);
      ReportStop();
      break;
    case kActorStateCast:
      m_isCasting = 1;
      SetAction(IsPlayerJob(GetSpriteJob()) ? a : 16, 4, 1);
      m_isMotionFrozen = 1;
      break;
    case kActorStateFixedAction: SetAction(a, 3, 1); break;
    default:
      if (state >= kActorStateScripted16 && state <= kActorStateSecondSwing) StartScriptedState(state, a);
      break;
  }
  m_curAction = GetDirection8(m_direction) + m_baseAction;
  if (oldState == kActorStateStand || oldState == kActorStateSit) m_prevRestState = oldState;
  m_state = state == kActorStateScriptedAttack ? kActorStateAttackVariant : state;
  m_stateStartTime = ActorNow();
}
