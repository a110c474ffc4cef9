// The deletion of class effects: queued at any time, carried out at the frame's flush.
#include <algorithm>

#include "effects/manager/effectmgr.h"
#include "platform/log.h"

void CEffectMgr::QueueDelete(CEffect* effect, bool unlink) {
  if (!effect || m_queued.count(effect) || !Owns(effect)) return;
  m_deleteList.push_back(effect);
  m_queued.insert(effect);
  // The kind index must not hand out an effect on its way to deletion.
  if (auto it = m_kindIndex.find(effect->GetKind()); it != m_kindIndex.end()) std::erase(it->second, effect);
  // Inside a tick or a draw the lists are being walked: the walk takes the effect off after it.
  if (m_processing || m_rendering) {
    m_sweepAfterProcess = true;
  } else if (unlink) {
    Unlink(effect);
  }
}

void CEffectMgr::Unlink(CEffect* effect) {
  auto it = m_masterLists.find(effect->GetMasterId());
  if (it != m_masterLists.end()) std::erase(it->second, effect);
  // A master id changed after creation would leave the effect in another list.
  for (auto& [master, list] : m_masterLists) std::erase(list, effect);
}

void CEffectMgr::SweepQueued(std::vector<CEffect*>& list) const {
  std::erase_if(list, [this](const CEffect* effect) { return m_queued.count(effect) != 0; });
}

void CEffectMgr::DeleteAllOfMaster(int32_t masterId) {
  auto it = m_masterLists.find(masterId);
  if (it == m_masterLists.end()) return;
  for (CEffect* effect : it->second) {
    if (m_queued.insert(effect).second) {
      m_deleteList.push_back(effect);
      if (auto kinds = m_kindIndex.find(effect->GetKind()); kinds != m_kindIndex.end())
        std::erase(kinds->second, effect);
    }
  }
  // A walk of this list inside the tick sees it end here.
  it->second.clear();
}

void CEffectMgr::Destroy(CEffect* effect) {
  plat::LogTrace("effect: kind %d for %d ends", effect->GetKind(), effect->GetMasterId());
  effect->Release();
  m_queued.erase(effect);
  delete effect;
}

void CEffectMgr::FlushDeleteList() {
  // Inside a tick an effect being stepped may be among them: the frame's own flush deletes them.
  if (m_processing) return;
  // A release may queue further effects: they go in the same flush.
  while (!m_deleteList.empty()) {
    std::vector<CEffect*> list;
    list.swap(m_deleteList);
    // Queued effects still in a list (queued without unlinking) leave it before they are deleted.
    for (auto& [master, effects] : m_masterLists) SweepQueued(effects);
    for (CEffect* effect : list) Destroy(effect);
  }
}

void CEffectMgr::ClearAll() {
  std::vector<int32_t> masters;
  for (const auto& [master, list] : m_masterLists) masters.push_back(master);
  for (int32_t master : masters) DeleteAllOfMaster(master);
  m_kindIndex.clear();
  // Inside a tick the lists being walked stay (empty) until the tick ends, which finishes the clear.
  if (m_processing) {
    m_clearAfterProcess = true;
    return;
  }
  m_masterLists.clear();
  FlushDeleteList();
}
