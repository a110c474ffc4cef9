#pragma once
// Background work: items posted by the main thread run on worker threads and are completed on the
// main thread by ProcessResponses, once per frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/syslib/nasyncworkqueue.h"
#include "core/syslib/nasyncworkthread.h"

class NAsyncWorkMgr {
 public:
  explicit NAsyncWorkMgr(uint32_t workerCount);
  virtual ~NAsyncWorkMgr();
  NAsyncWorkMgr(const NAsyncWorkMgr&) = delete;
  NAsyncWorkMgr& operator=(const NAsyncWorkMgr&) = delete;

  // Completes up to maxCount finished items on the calling thread, oldest first.
  virtual void ProcessResponses(int maxCount);

  // Starts the workers in order; false at the first that fails.
  bool Start();
  // Stops and joins every worker; items posted afterwards stay pending.
  void StopWorkers();
  // The caller's handle is empty afterwards.
  void PostRequest(NAsyncWorkPtr& work);

  bool IsReady() const { return m_ready; }
  // Items posted and not yet completed: the frame loop does not sleep while a worker may finish one.
  size_t InFlight() const { return m_inFlight; }
  uint32_t WorkerCount() const { return m_workerCount; }
  NAsyncWorkRequestQueue* GetRequestQueue() { return m_requests.get(); }
  NAsyncWorkResponseQueue* GetResponseQueue() { return m_responses.get(); }
  const std::vector<std::unique_ptr<NAsyncWorkThread>>& GetWorkers() const { return m_workers; }

 private:
  bool Init(uint32_t workerCount);

  bool m_ready = false;
  uint32_t m_workerCount;
  size_t m_inFlight = 0;
  std::unique_ptr<NAsyncWorkRequestQueue> m_requests;
  std::unique_ptr<NAsyncWorkResponseQueue> m_responses;
  std::unique_ptr<NAsyncWorkRota> m_rota;
  std::vector<std::unique_ptr<NAsyncWorkThread>> m_workers;
};
