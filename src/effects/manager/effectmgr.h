#pragma once
// The effect manager. Running effects is not built yet: only the queue of deferred deletions is.
// Launching an effect is to note its id for the crash report (NoteLaunchedEffect,
// core/crash/crashstate.h).
#include <functional>
#include <utility>
#include <vector>

#include "core/syslib/singleton.h"

class CEffectMgr : public CSingleton<CEffectMgr> {
 public:
  // Effects that finished this frame are deleted only after the frame's flush has drawn them.
  void QueueDeletion(std::function<void()> deletion) { m_deleteList.push_back(std::move(deletion)); }
  // Carries out every queued deletion and empties the queue.
  void FlushDeleteList() {
    std::vector<std::function<void()>> list;
    list.swap(m_deleteList);
    for (auto& deletion : list) deletion();
  }
  size_t PendingDeletions() const { return m_deleteList.size(); }

 private:
  std::vector<std::function<void()>> m_deleteList;
};

inline CEffectMgr* InstanceCEffectMgr() { return CEffectMgr::GetInstance(); }
