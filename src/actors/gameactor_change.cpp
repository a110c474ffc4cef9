// State changes: the action each state starts with its extra work, and the canned sequences of the
// scripted states 16 to 51.
#include "actors/actorhooks.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "context/clientcontext.h"
#include "core/syslib/random.h"

namespace {

constexpr int kStateScriptedAttack = 49;  // stored as state 7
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

}  // namespace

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
  if (state == 26) {
    const bool late = job == 4049 || job == 4227 || job == 4240 || job == 4242;
    const uint8_t e = late ? 4 : 2, d = late ? 7 : 4, c = late ? 2 : 4;
    five(4, {0, 0, 0, 0, 0}, {e, static_cast<uint8_t>(e + 1), static_cast<uint8_t>(e + 2), d, c}, 500);
  } else if (state == 37 || state == 41) {
    const int f = state == 37 ? 2 + Rand() % 2 : 1 + Rand() % 2;
    pair(state == 37 ? 10 : 10, f, f, f, 500, 0, true);
  } else if (state == 38) {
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
  if (state == 19 && !(job >= 4217 && job <= 4221)) LaunchEffect(445, {}, 0);
  if (state >= 21 && state <= 25) LaunchEffect(449, {}, 0);
  if (state == 46) LaunchEffect(1072, {}, 0);
  if (state == 49 || state == 51) m_isMotionFinished = 0;
}

void CGameActor::ChangeState(int state, int flag) {
  if (m_state == 3 || m_isStateLocked || state == -1) return;
  if (m_state == 4 && flag == 1) {
    m_pos.x = m_slideTo[0];
    m_pos.z = m_slideTo[1];
  }
  const int a = ActionForState(state);  // a monster look's table when it has one
  const int oldState = m_state;
  switch (state) {
    case 0: {
      SetAction(a, 4, 0);
      m_isMotionFinished = 1;
      ReportStop();
      break;
    }
    case 1:
      if (!m_playArrivalSequence) SetAction(a, 6, 0);
      ReportMove();
      break;
    case 7:
      if (oldState == 6) return;
      [[fallthrough]];
    case 2:
    case 9:
      SetAction(a, 3, 1);
      if (CGameActor* target = FindTarget(m_targetGid)) FaceToward(target->m_pos.x, target->m_pos.z);
      if (GetSpriteJob() == kJobShootingOnAttack) LaunchSkillProjectile(m_targetGid, 28.0f);
      m_attackMotion = static_cast<float>(GetAttackMotion());
      ReportStop();
      break;
    case 3:
      m_scriptPairActive = m_scriptFiveActive = 0;
      m_isMotionFrozen = 0;
      if (m_bodyState == 2) {
        HandleMessage(nullptr, 59, 0, 0, 0, 0);
        HandleMessage(nullptr, 62, 0, 0, 0, 0);
      }
      m_depthByPerspective = 1;
      m_isMotionFinished = 0;
      SetAction(a, 4, 1);
      break;
    case 4: {
      if (m_scriptPairActive || m_scriptFiveActive) return;
      if (CGameActor* attacker = FindTarget(m_targetGid)) attacker->HandleMessage(this, 87, 0, 0, 0, 0);
      SetAction(a, 5, 1);
      const int32_t job = GetSpriteJob();
      if (job != 230 && job != 141) ReportStop();
      break;
    }
    case 5:
      m_isCasting = 0;
      m_isMotionFrozen = 0;
      SetAction(a, 6, 1);
      break;
    case 11: SetAction(a, 6, 1); break;
    case 12:
      SetAction(a, 3, 1);
      ReportStop();
      break;
    case 13:
      m_isCasting = 1;
      SetAction(IsPlayerJob(GetSpriteJob()) ? a : 16, 4, 1);
      m_isMotionFrozen = 1;
      break;
    case 45: SetAction(a, 3, 1); break;
    default:
      if (state >= 16 && state <= 51) StartScriptedState(state, a);
      break;
  }
  m_curAction = GetDirection8(m_direction) + m_baseAction;
  if (oldState == 0 || oldState == 6) m_prevRestState = oldState;
  m_state = state == kStateScriptedAttack ? 7 : state;
  m_stateStartTime = ActorNow();
}
