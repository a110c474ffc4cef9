#pragma once
// The effect manager: it makes the class effects by kind for a master id, owns them until their
// deletion, steps them once per logic tick and draws them once per frame. An effect asked to go
// leaves its master's list at once (it is neither stepped nor drawn any more) but is deleted only at
// the frame's flush, after the polygons it filed have been drawn.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/syslib/singleton.h"
#include "effects/classes/effect.h"
#include "effects/classes/effectkinds.h"

class CGameActor;

class CEffectMgr : public CSingleton<CEffectMgr> {
 public:
  static constexpr int32_t kLargestKind = 60000;
  // The lightning over an actor; while a master has it, no level aura is made on it.
  static constexpr int32_t kLightningKind = 200;
  static constexpr int32_t kAuraKind = 978;
  static constexpr int32_t kAuraSubKind = 979;
  // The first kind of the hat effects, one per entry of the data scripts' hat table.
  static constexpr int32_t kHatKindBase = 1600;

  // Registers every kind of the kind table and the hat range; false (no manager) when a kind is
  // registered twice.
  static bool CreateInstance();

  CEffectMgr() = default;
  virtual ~CEffectMgr();
  CEffectMgr(const CEffectMgr&) = delete;
  CEffectMgr& operator=(const CEffectMgr&) = delete;

  bool RegisterAllocators();
  // False when the kind has an allocator already (the first stays).
  bool RegisterAllocator(int32_t kind, std::unique_ptr<CAllocator> allocator);
  // Puts an allocator in place of the kind's (null: none) and hands back the one it replaced (tests).
  std::unique_ptr<CAllocator> ReplaceAllocator(int32_t kind, std::unique_ptr<CAllocator> allocator);
  bool IsRegisteredKind(int32_t kind) const { return m_allocators.count(kind) != 0; }

  // A new effect of the kind for the master (0: none), or with reuse (or a single-instance class)
  // the master's effect of the kind that exists; null for a kind without class.
  CEffect* CreateEffect(int32_t masterId, int32_t kind, CVec3 position, int32_t sourceId, int32_t param, bool reuse);
  // The master's oldest effect of the kind that is not queued for deletion.
  CEffect* FindEffect(int32_t masterId, int32_t kind) const;
  bool HasEffect(int32_t masterId, int32_t kind) const { return FindEffect(masterId, kind) != nullptr; }
  // The index-th live effect of the kind, for the kinds the effect tool adjusts; null for others.
  CEffect* FindByKind(int32_t kind, unsigned index) const;
  void CreateLightningOnActor(CGameActor* actor, bool on, bool skip);

  // Queues the effect for deletion at the frame's flush; with unlink it also leaves its master's
  // list. An effect queued already, or one the manager does not own, is left alone.
  void QueueDelete(CEffect* effect, bool unlink);
  void RequestDelete(CEffect* effect, bool unlink) { QueueDelete(effect, unlink); }
  void DeleteEffect(int32_t masterId, int32_t kind) { QueueDelete(FindEffect(masterId, kind), true); }
  void DeleteAllOfMaster(int32_t masterId);
  // Releases and deletes every queued effect, in queue order.
  void FlushDeleteList();
  // Every effect released and deleted at once, the queued ones too (the map is cleared).
  void ClearAll();

  // One logic tick: by master id, lowest first, the effects that ended leave, then the others step.
  void Process();
  // One frame's drawing of every live effect.
  void Render();
  // Inside Process: the tick unlinks the effects that end in it itself.
  bool IsProcessing() const { return m_processing; }

  bool Owns(const CEffect* effect) const;
  size_t EffectCount() const;
  size_t PendingDeletions() const { return m_deleteList.size(); }

 private:
  static bool IsIndexedKind(int32_t kind);
  void Unlink(CEffect* effect);
  // Takes the queued effects off the lists after a walk that could not.
  void SweepQueued(std::vector<CEffect*>& list) const;
  void Destroy(CEffect* effect);

  std::map<int32_t, std::unique_ptr<CAllocator>> m_allocators;
  std::map<int32_t, std::vector<CEffect*>> m_masterLists;  // owned until queued
  std::vector<CEffect*> m_deleteList;                      // owned
  std::unordered_set<const CEffect*> m_queued;
  std::map<int32_t, std::vector<CEffect*>> m_kindIndex;  // not owning
  bool m_processing = false;
  bool m_sweepAfterProcess = false;
  bool m_clearAfterProcess = false;
  bool m_rendering = false;
};

inline CEffectMgr* InstanceCEffectMgr() { return CEffectMgr::GetInstance(); }
