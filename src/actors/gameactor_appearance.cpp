// The actor's appearance overrides (a disguise shown in place of its job) and its level marker:
// which level of which job group shows a marker comes from the client context.
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/inrange.h"
#include "context/actorviewstate.h"
#include "context/jobrulesset.h"
#include "effects/classes/mandraattackeffect.h"

namespace {

// The marker messages an actor sends itself.
constexpr int kFourthOverride = 3;

bool IsThirdMarkerGroup(int32_t job) {
  return InRange(job, 4211, 4216) || job == 4223 || job == 4224 || job == 4229 || job == 4231 || job == 4232 ||
         InRange(job, 4239, 4242);
}

ActorViewState* ViewState() {
  ActorViewState* context = ContextActorView();
  return context ? &(*context) : nullptr;
}

}  // namespace

int32_t CGameActor::GetAppearanceJob() const {
  if (m_appearanceJob[kFourthOverride] != -1) return m_appearanceJob[kFourthOverride];
  // The player's own override is the client context's, so that it outlives a map change.
  if (IsPlayer()) {
    const ActorViewState* view = ViewState();
    return view ? view->m_playerAppearanceJob : -1;
  }
  if (m_appearanceJob[2] != -1) return m_appearanceJob[2];
  if (m_appearanceJob[1] != -1) return m_appearanceJob[1];
  return m_appearanceJob[0];
}

void CGameActor::SetAppearanceJob(int32_t job, int32_t which) {
  if (which < 0 || which > 2) return;
  ActorViewState* view = ViewState();
  if (IsPlayer() && view) {
    view->m_playerAppearanceJob = job;
  } else {
    m_appearanceJob[which] = job;
  }
  ApplyAppearanceJob(job);
}

void CGameActor::SetAppearanceJob4(int32_t job) {
  m_appearanceJob[kFourthOverride] = job;
  ApplyAppearanceJob(job);
}

void CGameActor::ApplyAppearanceJob(int32_t job) {
  m_appearanceLimit = 0;
  SetJobSprite(job > 0 ? job : GetSpriteJob());
  ChangeState(m_state, 1);
}

void CGameActor::SetAppearanceLimit(int32_t n) {
  if (n <= 0 || n < m_appearanceLimit) m_appearanceLimit = n;
}

void CGameActor::CheckMarkerState() {
  const ActorViewState* view = ViewState();
  if (!view || view->m_markerSuppress) return;
  const int32_t job = GetSpriteJob();
  // A number of 0 marks no level.
  auto matches = [this](int32_t number) { return number != 0 && m_level == number; };
  int message = 0;
  if (JobRules::IsJobInGroupA(job)) {
    if (matches(view->m_markerNumbers[0])) message = kActorMsgLevelAura3;
  } else if (InRange(job, 4190, 4193)) {
    if (matches(view->m_markerNumbers[1])) message = kActorMsgLevelAura2;
  } else if (IsThirdMarkerGroup(job)) {
    if (matches(view->m_markerNumbers[2])) message = kActorMsgLevelAura2;
  } else if (JobRules::IsHomunBaseJob(job)) {
    if (matches(view->m_markerNumbers[3])) {
      message = kActorMsgLevelAura2b;
    } else if (!InRange(job, 6048, 6052) && matches(view->m_generalMarkerNumber)) {
      message = kActorMsgLevelAura;
    }
  } else if (InRange(job, 4217, 4221)) {
    if (matches(view->m_markerNumbers[4])) message = kActorMsgLevelAura2;
  } else if (matches(view->m_generalMarkerNumber)) {
    message = kActorMsgLevelAura;
  }
  if (message == 0) {
    m_markerCheck = 0;
    return;
  }
  HandleMessage(this, message, 0, 0, 0, 0);
}

void CGameActor::CreateCorpse() {
  CRenderObject* corpse =
      ActorHooks.createCorpse(m_pos, GetActName(), GetSprName(), m_baseAction, m_curMotion, m_direction);
  if (corpse && m_renderJob > 0) corpse->m_renderJob = m_renderJob;
}

void CGameActor::LaunchSkillProjectile(int32_t targetGid, float delay) {
  const int32_t job = GetSpriteJob();
  if (IsMissileJob(job)) {
    ActorHooks.createArrow(m_pos, targetGid, delay, job);
  } else if (CMandraAttackEffect::IsAttackJob(job)) {
    // Shown at the target at once, whatever the attack's own delay.
    ActorHooks.createMandraAttack(targetGid, job, 0.0f);
  }
}

bool CGameActor::IsMissileJob(int32_t job) {
  static constexpr int32_t kJobs[] = {1016, 1189, 1253, 1258,  1276,  1282,  1285,  1410,  1412,  1420, 1453,
                                      1455, 1473, 1495, 1498,  1500,  1531,  1550,  1555,  1688,  1865, 2021,
                                      2364, 2475, 3882, 20274, 20275, 20279, 20368, 20575, 20578, 20585};
  if (InRange(job, 1664, 1667) || InRange(job, 6017, 6026)) return true;
  for (int32_t listed : kJobs) {
    if (listed == job) return true;
  }
  return false;
}
