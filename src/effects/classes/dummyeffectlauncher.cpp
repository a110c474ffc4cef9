#include "effects/classes/dummyeffectlauncher.h"

#include "effects/classes/effect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "world/scenemessages.h"
#include "world/steptime.h"

bool CDummyEffectLauncher::Update() {
  if (!m_started) return true;
  if (m_classEffect) return false;
  // A signed age: a start time just past the clock's wrap is still a moment ago.
  const auto age = static_cast<int32_t>(ActorNow() - m_startTime);
  return age < 0 || static_cast<uint32_t>(age) / kFrameMs <= m_lifetime;
}

intptr_t CDummyEffectLauncher::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  if (message != kObjectMsgStart) return CAbleToMakeEffect::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1) m_pos = *reinterpret_cast<const CVec3*>(a1);
  m_isVisible = 0;
  m_effectId = static_cast<int32_t>(a2);
  m_value = static_cast<int32_t>(a4);
  m_startTime = ActorNow();
  m_started = true;
  CEffectMgr* effects = InstanceCEffectMgr();
  if (effects && effects->CreateEffect(0, m_effectId, m_pos, 0, CEffect::kNoParam, false)) {
    m_classEffect = true;
    return 0;
  }
  CKesEffect* effect = LaunchEffect(m_effectId, {}, 0);
  m_lifetime = a3 != 0 ? static_cast<uint32_t>(a3) : kDefaultFrames;
  if (a3 == kParameterLifetime && effect) {
    // The effect keeps what it is sent: the vector lives in the launcher, which outlives it.
    m_handed = CVec3{static_cast<float>(a4), 0, 0};
    effect->HandleMessage(this, kObjectMsgStart, reinterpret_cast<intptr_t>(&m_handed), 0, 0, 0);
  }
  return 0;
}
