#include "effects/scripted/keseffect.h"

#include "effects/scripted/effectidtable.h"

CKesEffect::~CKesEffect() {
  // The master must not keep a reference to an effect that is gone.
  if (CGameObject* master = m_master) {
    m_master = nullptr;
    master->HandleMessage(this, kMsgEnded, 0, 0, 0, 0);
  }
}

void CKesEffect::Init(CGameObject* master, int32_t effectId, const CVec3& offset) {
  m_master = master;
  m_effectId = effectId;
  m_offset = offset;
  m_duration = GetEffectDuration(effectId);
  m_frameCounter = 0;
}

bool CKesEffect::Update() {
  ++m_frameCounter;
  return m_frameCounter < GetDuration();
}

intptr_t CKesEffect::HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  m_messages.push_back({message, a1, a2, a3, a4});
  if (message == kMsgMasterGone) m_master = nullptr;
  return 0;
}
