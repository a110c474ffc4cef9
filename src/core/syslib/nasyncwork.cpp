#include "core/syslib/nasyncwork.h"

#include <utility>

NAsyncWorkPtr::NAsyncWorkPtr(NRecycleObjectPoolMgr* poolMgr, std::string_view poolName)
    : m_pool(poolMgr ? poolMgr->FindPool(poolName) : nullptr) {
  if (m_pool) {
    NRecycleObject* object = m_pool->GetObject();
    m_work = dynamic_cast<NAsyncWork*>(object);
    // An object that is not a work item goes straight back.
    if (object && !m_work) m_pool->ReturnObject(object);
  }
}

NAsyncWorkPtr::NAsyncWorkPtr(NAsyncWorkPtr&& other) noexcept
    : m_pool(std::exchange(other.m_pool, nullptr)), m_work(std::exchange(other.m_work, nullptr)) {}

NAsyncWorkPtr& NAsyncWorkPtr::operator=(NAsyncWorkPtr&& other) noexcept {
  if (this != &other) {
    Reset();
    m_pool = std::exchange(other.m_pool, nullptr);
    m_work = std::exchange(other.m_work, nullptr);
  }
  return *this;
}

NAsyncWorkPtr::~NAsyncWorkPtr() { Reset(); }

void NAsyncWorkPtr::Reset() {
  if (m_work && m_pool) m_pool->ReturnObject(m_work);
  m_work = nullptr;
}
