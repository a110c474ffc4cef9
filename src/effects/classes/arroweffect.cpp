#include "effects/classes/arroweffect.h"

namespace {

// Missiles start below the point they are given, at the attacker's hand.
constexpr float kLaunchDrop = 10.0f;

}  // namespace

intptr_t CArrowEffect::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if ((message != kMsgStartAtActor && message != kMsgStartAtPoint) || !a1) {
    return CRenderObject::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  m_startMessage = message;
  m_startPos = *reinterpret_cast<const CVec3*>(a1);
  m_startPos.y -= kLaunchDrop;
  m_pos = m_startPos;
  if (message == kMsgStartAtActor) {
    m_targetGid = static_cast<int32_t>(a2);
    m_kind = static_cast<int32_t>(a4);
  } else if (a2) {
    m_targetPos = *reinterpret_cast<const CVec3*>(a2);
    m_targetPos.y -= kLaunchDrop;
  }
  if (a3) m_delay = *reinterpret_cast<const float*>(a3);
  m_isVisible = 0;
  return 0;
}

bool CArrowEffect::Update() {
  // Without its flight the missile lasts as long as its delay, never on and on.
  ++m_frameCounter;
  return m_startMessage != 0 && static_cast<float>(m_frameCounter) <= m_delay;
}
