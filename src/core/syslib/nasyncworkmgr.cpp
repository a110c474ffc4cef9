#include "core/syslib/nasyncworkmgr.h"

#include <algorithm>
#include <new>

NAsyncWorkMgr::NAsyncWorkMgr(uint32_t workerCount) : m_workerCount(workerCount) { m_ready = Init(workerCount); }

NAsyncWorkMgr::~NAsyncWorkMgr() {
  // Workers end before the queues they use go; the queues then give every item back to its pool.
  for (auto& worker : m_workers) worker->Join();
  m_workers.clear();
  m_requests.reset();
  m_responses.reset();
}

bool NAsyncWorkMgr::Init(uint32_t workerCount) {
  m_requests.reset(new (std::nothrow) NAsyncWorkRequestQueue());
  if (!m_requests || !m_requests->IsReady()) {
    m_requests.reset();
    return false;
  }
  m_responses.reset(new (std::nothrow) NAsyncWorkResponseQueue());
  if (!m_responses || !m_responses->IsReady()) {
    m_responses.reset();
    return false;
  }
  m_rota.reset(new (std::nothrow) NAsyncWorkRota(workerCount));
  if (!m_rota) return false;
  for (uint32_t i = 0; i < workerCount; ++i) {
    std::unique_ptr<NAsyncWorkThread> worker(
        new (std::nothrow) NAsyncWorkThread(m_requests.get(), m_responses.get(), m_rota.get(), i));
    if (!worker || !worker->IsRegistered()) return false;
    m_workers.push_back(std::move(worker));
  }
  return true;
}

bool NAsyncWorkMgr::Start() {
  for (auto& worker : m_workers) {
    if (!worker->Start()) return false;
  }
  return true;
}

void NAsyncWorkMgr::StopWorkers() {
  for (auto& worker : m_workers) worker->Join();
}

void NAsyncWorkMgr::PostRequest(NAsyncWorkPtr& work) {
  if (!m_requests || !work) return;
  m_requests->Push(work);
  ++m_inFlight;
}

void NAsyncWorkMgr::ProcessResponses(int maxCount) {
  if (!m_responses || maxCount <= 0) return;
  // The oldest finished items leave the queue together, then complete one by one in their order;
  // each goes back to its pool once completed.
  std::vector<NAsyncWorkPtr> completing;
  m_responses->TakeUpTo(static_cast<size_t>(maxCount), completing);
  m_inFlight -= std::min(m_inFlight, completing.size());
  for (NAsyncWorkPtr& work : completing) {
    if (work) work->OnComplete();
    work.Reset();
  }
}
