#include "effects/manager/effectmgr.h"

#include <algorithm>

#include "actors/effectsceneview.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "core/crash/crashstate.h"
#include "core/lua/luabridge.h"
#include "platform/log.h"

namespace {

// The hat effects: one kind per entry of the data scripts' table, counted when the manager is made.
int32_t HatTableSize() {
  int32_t size = 0;
  if (!HasClientContext()) return 0;
  if (!CallLuaFunction(ContextLuaBridge(), "GetTableSizeForC", "s>d", "hatEffectTable", &size)) return 0;
  return size;
}

bool IsForceRenderEffect(int32_t kind) {
  bool force = false;
  if (HasClientContext()) CallLuaFunction(ContextLuaBridge(), "IsForceRenderEffect", "d>b", kind, &force);
  return force;
}

}  // namespace

bool CEffectMgr::CreateInstance() {
  if (GetInstance()) return false;
  auto* manager = new (std::nothrow) CEffectMgr();
  if (!manager) return false;
  if (!manager->RegisterAllocators()) {
    delete manager;
    return false;
  }
  return AdoptInstance(manager);
}

CEffectMgr::~CEffectMgr() {
  m_allocators.clear();
  ClearAll();
  ForgetInstance(this);
}

bool CEffectMgr::RegisterAllocators() {
  for (const EffectKindRow& row : kEffectKindRows) {
    AllocatorMaker maker = FindEffectClass(row.className);
    // A class that is not built serves nothing; the start-up check names it.
    if (!maker) continue;
    for (int32_t kind = row.first; kind <= row.last; ++kind) {
      std::unique_ptr<CAllocator> allocator = maker();
      if (!allocator || !RegisterAllocator(kind, std::move(allocator))) {
        plat::LogError("effect kind %d cannot be registered for %s", kind, row.className);
        return false;
      }
    }
  }
  AllocatorMaker hat = FindEffectClass("CEZ2STREffect");
  const int32_t hats = hat ? HatTableSize() : 0;
  for (int32_t i = 1; i <= hats && kHatKindBase + i <= kLargestKind; ++i) {
    std::unique_ptr<CAllocator> allocator = hat();
    if (!allocator || !RegisterAllocator(kHatKindBase + i, std::move(allocator))) {
      plat::LogError("hat effect kind %d cannot be registered", kHatKindBase + i);
      return false;
    }
  }
  return true;
}

bool CEffectMgr::RegisterAllocator(int32_t kind, std::unique_ptr<CAllocator> allocator) {
  if (!allocator) return false;
  return m_allocators.emplace(kind, std::move(allocator)).second;
}

std::unique_ptr<CAllocator> CEffectMgr::ReplaceAllocator(int32_t kind, std::unique_ptr<CAllocator> allocator) {
  std::unique_ptr<CAllocator> old;
  if (auto it = m_allocators.find(kind); it != m_allocators.end()) {
    old = std::move(it->second);
    m_allocators.erase(it);
  }
  if (allocator) m_allocators.emplace(kind, std::move(allocator));
  return old;
}

bool CEffectMgr::IsIndexedKind(int32_t kind) { return kind == 974 || kind == 1025 || kind == 1039 || kind == 1073; }

CEffect* CEffectMgr::CreateEffect(int32_t masterId, int32_t kind, CVec3 position, int32_t sourceId, int32_t param,
                                  bool reuse) {
  if (kind < 0 || kind > kLargestKind) return nullptr;
  if ((kind == kAuraKind || kind == kAuraSubKind) && FindEffect(masterId, kLightningKind)) return nullptr;
  if (masterId != 0) {
    if (CEffect* existing = FindEffect(masterId, kind); existing && (existing->IsSingleInstance() || reuse)) {
      return existing;
    }
  }
  auto it = m_allocators.find(kind);
  CEffect* effect = it == m_allocators.end() ? nullptr : it->second->Allocate();
  if (!effect) return nullptr;
  effect->SetMaster(masterId);
  effect->SetSource(sourceId);
  effect->SetPosition(position);
  effect->SetKind(kind);
  if (param != CEffect::kNoParam) effect->SetParameter(param);
  effect->OnCreate();
  effect->OnStart();
  m_masterLists[masterId].push_back(effect);
  if (IsIndexedKind(kind)) m_kindIndex[kind].push_back(effect);
  effect->SetForceRender(IsForceRenderEffect(kind));
  NoteLaunchedEffect(kind);
  plat::LogTrace("effect: kind %d for %d", kind, masterId);
  return effect;
}

CEffect* CEffectMgr::FindEffect(int32_t masterId, int32_t kind) const {
  auto it = m_masterLists.find(masterId);
  if (it == m_masterLists.end()) return nullptr;
  for (CEffect* effect : it->second) {
    if (effect->GetKind() == kind && !m_queued.count(effect)) return effect;
  }
  return nullptr;
}

CEffect* CEffectMgr::FindByKind(int32_t kind, unsigned index) const {
  auto it = m_kindIndex.find(kind);
  if (it == m_kindIndex.end() || index >= it->second.size()) return nullptr;
  return it->second[index];
}

void CEffectMgr::CreateLightningOnActor(CGameActor* actor, bool on, bool skip) {
  const EffectActor target(actor);
  if (!target || skip) return;
  target.ResetAttachedEffects();
  if (!on) return;
  CEffect* effect = CreateEffect(target.Gid(), kLightningKind, target.Pos(), 0, CEffect::kNoParam, false);
  if (!effect) return;
  effect->SetTextureName("effect\\\xB9\xF8\xB0\xB3\x33.bmp");  // "effect\번개3.bmp"
  effect->SetTint(80, 80, 255);
}

bool CEffectMgr::Owns(const CEffect* effect) const {
  if (!effect) return false;
  if (m_queued.count(effect)) return true;
  return std::any_of(m_masterLists.begin(), m_masterLists.end(), [&](const auto& entry) {
    return std::find(entry.second.begin(), entry.second.end(), effect) != entry.second.end();
  });
}

size_t CEffectMgr::EffectCount() const {
  size_t count = m_deleteList.size();
  for (const auto& [master, list] : m_masterLists) {
    for (const CEffect* effect : list) count += m_queued.count(effect) ? 0 : 1;
  }
  return count;
}
