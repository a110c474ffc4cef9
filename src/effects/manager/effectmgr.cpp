#include "effects/manager/effectmgr.h"

#include <algorithm>

#include "core/crash/crashstate.h"

CEffect* CEffectMgr::CreateEffect(void* master, int32_t kind, const CVec3& position, int32_t parameter, int32_t,
                                  int32_t) {
  CEffect* effect = MakeEffectOfKind(master, kind, position, parameter);
  if (!effect) return nullptr;
  NoteLaunchedEffect(kind);
  m_effects.emplace_back(effect);
  return effect;
}

bool CEffectMgr::Owns(const CEffect* effect) const {
  return std::any_of(m_effects.begin(), m_effects.end(), [&](const auto& held) { return held.get() == effect; });
}

void CEffectMgr::RequestDelete(CEffect* effect, int32_t) {
  if (!effect || !Owns(effect)) return;
  // By the time the queue runs the effect may have been asked for twice: each request looks it up.
  QueueDeletion([this, effect] { m_effects.remove_if([&](const auto& held) { return held.get() == effect; }); });
}

void CEffectMgr::ClearAll() {
  // The queued deletions name effects by address: they run before the addresses can be reused.
  FlushDeleteList();
  m_effects.clear();
}

bool CEffectMgr::IsRegisteredKind(int32_t kind) const { return IsEffectClassRegistered(kind); }
