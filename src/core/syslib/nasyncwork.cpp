#include "core/syslib/nasyncwork.h"

#include <utility>

NAsyncWorkPtr::NAsyncWorkPtr(NRecycleObjectPoolMgr* poolMgr, const std::string& poolName) : m_poolMgr(poolMgr) {
  if (m_poolMgr) {
    NRecycleObject* object = m_poolMgr->GetRecycleObject(poolName);
    m_work = dynamic_cast<NAsyncWork*>(object);
    // An object that is not a work item goes straight back.
    if (object && !m_work) m_poolMgr->ReturnRecycleObject(object->GetPoolName(), object);
  }
}

NAsyncWorkPtr::NAsyncWorkPtr(NAsyncWorkPtr&& other) noexcept
    : m_poolMgr(std::exchange(other.m_poolMgr, nullptr)), m_work(std::exchange(other.m_work, nullptr)) {}

NAsyncWorkPtr& NAsyncWorkPtr::operator=(NAsyncWorkPtr&& other) noexcept {
  if (this != &other) {
    Reset();
    m_poolMgr = std::exchange(other.m_poolMgr, nullptr);
    m_work = std::exchange(other.m_work, nullptr);
  }
  return *this;
}

NAsyncWorkPtr::~NAsyncWorkPtr() { Reset(); }

void NAsyncWorkPtr::Reset() {
  if (m_work && m_poolMgr) m_poolMgr->ReturnRecycleObject(m_work->GetPoolName(), m_work);
  m_work = nullptr;
}
