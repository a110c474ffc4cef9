// The effect manager's operations by owner: actors name their class effects by their own server id
// and the effect kind.
#include <algorithm>

#include "effects/manager/effectmgr.h"

CEffect* CEffectMgr::CreateEffectFor(int32_t ownerGid, int32_t kind, const CVec3& position, int32_t level) {
  CEffect* effect = CreateEffect(nullptr, kind, position, 0, level, 0);
  if (effect) effect->SetOwnerGid(ownerGid);
  return effect;
}

CEffect* CEffectMgr::FindEffect(int32_t ownerGid, int32_t kind) const {
  for (const auto& held : m_effects) {
    const CEffect* effect = held.get();
    if (effect->GetOwnerGid() != ownerGid || effect->GetKind() != kind) continue;
    if (IsDeleting(effect)) continue;
    return held.get();
  }
  return nullptr;
}

void CEffectMgr::DeleteEffect(int32_t ownerGid, int32_t kind) {
  CEffect* effect = FindEffect(ownerGid, kind);
  if (effect) QueueManagedDeletion(effect);
}

void CEffectMgr::QueueManagedDeletion(CEffect* effect) {
  m_deleting.push_back(effect);
  QueueDeletion([this, effect] {
    std::erase(m_deleting, effect);
    m_effects.remove_if([&](const auto& held) { return held.get() == effect; });
  });
}

bool CEffectMgr::IsDeleting(const CEffect* effect) const {
  return std::find(m_deleting.begin(), m_deleting.end(), effect) != m_deleting.end();
}
