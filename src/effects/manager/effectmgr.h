#pragma once
// The effect manager: it makes the class effects and owns them until their deletion, which waits
// for the start of the next frame (after the frame's flush has drawn them). Only the creation of the
// effect classes that are built, their logic steps and the deferred deletions are in place: drawing
// the effects is not built yet. Launching an effect is to note its id for the crash report
// (NoteLaunchedEffect, core/crash/crashstate.h).
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "core/syslib/singleton.h"
#include "effects/classes/effect.h"

class CEffectMgr : public CSingleton<CEffectMgr> {
 public:
  // A new class effect of the kind, owned by the manager; null when no class serves the kind.
  // The last two arguments are the launch's extra values, kept for the classes that read them.
  CEffect* CreateEffect(void* master, int32_t kind, const CVec3& position, int32_t parameter, int32_t extra,
                        int32_t flags);
  // Queues a managed effect for deletion at the start of the next frame (immediately is 1: the
  // effect stops taking part now). Effects the manager does not own are left alone.
  void RequestDelete(CEffect* effect, int32_t immediately);
  // The launch operations by owner (effectmgr_owners.cpp): a class effect of the kind for the actor
  // with that server id, and the finding, testing and queued deletion of the actor's effect of a
  // kind (the first, in creation order; one not yet deleted).
  CEffect* CreateEffectFor(int32_t ownerGid, int32_t kind, const CVec3& position, int32_t level);
  CEffect* FindEffect(int32_t ownerGid, int32_t kind) const;
  bool HasEffect(int32_t ownerGid, int32_t kind) const { return FindEffect(ownerGid, kind) != nullptr; }
  void DeleteEffect(int32_t ownerGid, int32_t kind);
  bool Owns(const CEffect* effect) const;
  size_t EffectCount() const { return m_effects.size(); }
  // Deletes every effect at once (the world leaves or clears its map), after the deletions queued
  // for them.
  void ClearAll();
  // One logic tick (effectmgr_process.cpp): by master id, lowest first, the effects that ended
  // leave the stepping, then the others of that master step in creation order.
  void Process();
  // A class effect is registered for the kind.
  bool IsRegisteredKind(int32_t kind) const;
  // The effect-tool tables of the registered kinds, and the frame's drawing of every effect: neither
  // exists before the effect classes that read them.
  void LoadEffectToolData(int32_t) {}
  void Render() {}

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
  // Out of the stepping and the finding now, deleted with the queue.
  void QueueManagedDeletion(CEffect* effect);
  bool IsDeleting(const CEffect* effect) const;

  std::list<std::unique_ptr<CEffect>> m_effects;
  std::vector<std::function<void()>> m_deleteList;
  std::vector<const CEffect*> m_deleting;  // queued for deletion: no longer found by owner
};

inline CEffectMgr* InstanceCEffectMgr() { return CEffectMgr::GetInstance(); }
