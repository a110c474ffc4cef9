#include "core/syslib/nrecycleobject.h"

NRecycleObject* NRecycleObjectPoolMgr::GetRecycleObject(const std::string& poolName) {
  auto it = m_pools.find(poolName);
  return it == m_pools.end() ? nullptr : it->second->GetObject();
}

void NRecycleObjectPoolMgr::ReturnRecycleObject(const std::string& poolName, NRecycleObject* object) {
  auto it = m_pools.find(poolName);
  if (it != m_pools.end()) it->second->ReturnObject(object);
}
