#include "core/syslib/nrecycleobject.h"

#include "platform/log.h"

void LogForeignRecycleObject(const std::string& poolName) {
  plat::LogWarning("pool %s: an object it did not make was handed back and is not taken", poolName.c_str());
}

NRecycleObjectPoolInter* NRecycleObjectPoolMgr::FindPool(std::string_view poolName) const {
  auto it = m_pools.find(poolName);
  return it == m_pools.end() ? nullptr : it->second;
}

NRecycleObject* NRecycleObjectPoolMgr::GetRecycleObject(std::string_view poolName) {
  NRecycleObjectPoolInter* pool = FindPool(poolName);
  return pool ? pool->GetObject() : nullptr;
}

void NRecycleObjectPoolMgr::ReturnRecycleObject(std::string_view poolName, NRecycleObject* object) {
  if (NRecycleObjectPoolInter* pool = FindPool(poolName)) pool->ReturnObject(object);
}
