#include "effects/classes/dummyeffectlauncher.h"

#include "actors/actormessages.h"
#include "actors/actortime.h"

bool CDummyEffectLauncher::Update() { return !m_started || ActorNow() - m_startTime < m_duration; }

intptr_t CDummyEffectLauncher::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  if (message != kObjectMsgStart) return CAbleToMakeEffect::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1) m_pos = *reinterpret_cast<const CVec3*>(a1);
  m_effectId = static_cast<int32_t>(a2);
  m_duration = static_cast<uint32_t>(a3);
  m_value = static_cast<int32_t>(a4);
  m_startTime = ActorNow();
  m_started = true;
  LaunchEffect(m_effectId, {}, 0);
  return 0;
}
