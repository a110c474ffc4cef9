#include "effects/classes/mandraattackeffect.h"

#include <string>

#include "actors/effectsceneview.h"
#include "resources/actres.h"
#include "world/scenemessages.h"
#include "world/steptime.h"

const char* CMandraAttackEffect::LookOf(int32_t kind) {
  for (const MandraAttackLook& look : kMandraAttackLooks) {
    if (kind >= look.firstJob && kind <= look.lastJob) return look.stem;
  }
  return kMandraAttackDefaultLook;
}

bool CMandraAttackEffect::IsAttackJob(int32_t job) {
  // The mandragora itself shows the default look.
  static constexpr int32_t kMandragoraJob = 1020;
  if (job == kMandragoraJob) return true;
  for (const MandraAttackLook& look : kMandraAttackLooks) {
    if (job >= look.firstJob && job <= look.lastJob) return true;
  }
  return false;
}

intptr_t CMandraAttackEffect::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  if (message != kObjectMsgStart) return CRenderObject::HandleMessage(sender, message, a1, a2, a3, a4);
  const int32_t kind = static_cast<int32_t>(a3);
  const std::string stem = LookOf(kind);
  SetSprRes((stem + ".spr").c_str());
  SetActRes((stem + ".act").c_str());
  GetTargetPosition(static_cast<int32_t>(a1), m_pos);
  m_isVisible = 1;
  m_stateStartTime = ActorNow();
  m_baseAction = m_curAction = m_curMotion = 0;
  SetMotionSpeedByAct(1.0f);
  if (kind == kHydraJob) {
    const float frameRate = SceneFrameRateFactor();
    m_motionSpeed = frameRate > 0 ? kHydraMotionSpeed * frameRate : kHydraMotionSpeed;
  }
  if (a2) m_delay = *reinterpret_cast<const float*>(a2);
  m_started = true;
  return 0;
}

bool CMandraAttackEffect::Update() {
  if (!m_started) return false;  // never started: nothing to show
  const float t = static_cast<float>(ActorNow() - m_stateStartTime) / kFrameMs;
  if (t < m_delay) {
    m_isVisible = 0;
    return true;
  }
  m_isVisible = 1;
  if (m_isMotionFinished) return false;
  const int32_t count = m_actRes ? m_actRes->GetMotionCount(m_curAction) : 1;
  const float e = (t - m_delay) / m_motionSpeed;
  if (e / static_cast<float>(count) >= 1.0f) {
    m_isMotionFinished = 1;
    m_curMotion = count - 1;
    return true;
  }
  m_curMotion = static_cast<int32_t>(e) % count;
  return true;
}
