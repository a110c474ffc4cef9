// The effects' logic tick: the game frame runs it once for every tick that fell due.
#include <algorithm>
#include <vector>

#include "effects/manager/effectmgr.h"

void CEffectMgr::Process() {
  std::vector<CEffect*> live;
  for (const auto& held : m_effects) {
    if (!IsDeleting(held.get())) live.push_back(held.get());
  }
  // Masters in ascending id order; each master's effects keep their creation order.
  std::stable_sort(live.begin(), live.end(),
                   [](const CEffect* a, const CEffect* b) { return a->GetOwnerGid() < b->GetOwnerGid(); });
  for (size_t first = 0; first < live.size();) {
    const int32_t master = live[first]->GetOwnerGid();
    size_t end = first;
    while (end < live.size() && live[end]->GetOwnerGid() == master) ++end;
    // Every effect of the master that ended is out before any of its effects steps.
    for (size_t i = first; i < end; ++i) {
      if (live[i]->CheckAlive()) QueueManagedDeletion(live[i]);
    }
    for (size_t i = first; i < end; ++i) {
      if (!IsDeleting(live[i])) live[i]->Step(master);
    }
    first = end;
  }
}
