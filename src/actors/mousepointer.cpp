#include "actors/mousepointer.h"

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "resources/actres.h"
#include "world/world.h"

CMousePointer::CMousePointer() {
  SetSprRes("cursors.spr");
  SetActRes("cursors.act");
  m_isScreenFixedDepth = 1;
  m_isVisible = 0;
  m_stateStartTime = ActorNow();
  SetAction(3, 2, 0);
}

bool CMousePointer::Update() {
  m_curAction = m_baseAction;
  if (m_actRes) {
    const float ticks = static_cast<float>(ActorNow() - m_stateStartTime) / 24.0f / m_motionSpeed;
    m_curMotion = static_cast<int32_t>(ticks) % m_actRes->GetMotionCount(m_curAction);
  }
  if (m_hideCountdown != 0 && --m_hideCountdown == 0) m_isVisible = 0;
  return true;
}

intptr_t CMousePointer::HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) {
  if (message == kObjectMsgPointerMove && a1) {
    const float* point = reinterpret_cast<const float*>(a1);
    m_pos.x = point[0];
    m_pos.z = point[1];
    if (CWorld* world = ActorHooks.world()) world->GetGroundHeight(m_pos.x, m_pos.z, m_pos.y);
    m_isVisible = 1;
    m_hideCountdown = 0;
    m_color = a2 ? 0xFFFF0000 : 0xFFFFFFFF;
  } else if (message == kObjectMsgPointerTarget) {
    m_hideCountdown = static_cast<int32_t>(a1);
    if (a1 == 0) m_isVisible = 0;
  }
  return 0;
}
