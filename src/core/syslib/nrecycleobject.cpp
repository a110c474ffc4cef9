#include "core/syslib/nrecycleobject.h"

#include "platform/log.h"

void LogForeignRecycleObject(const std::string& poolName) {
  plat::LogWarning("pool %s: an object it did not make was handed back and is not taken", poolName.c_str());
}

NRecycleObject* NRecycleObjectPoolMgr::GetRecycleObject(const std::string& poolName) {
  auto it = m_pools.find(poolName);
  return it == m_pools.end() ? nullptr : it->second->GetObject();
}

void NRecycleObjectPoolMgr::ReturnRecycleObject(const std::string& poolName, NRecycleObject* object) {
  auto it = m_pools.find(poolName);
  if (it != m_pools.end()) it->second->ReturnObject(object);
}
