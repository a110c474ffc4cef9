#pragma once
// Background work on worker threads, completed on the main thread.
//
// Minimal form: no workers, nothing to complete.

class NAsyncWorkMgr {
 public:
  explicit NAsyncWorkMgr(int workerCount) : m_workerCount(workerCount) {}
  virtual ~NAsyncWorkMgr() = default;
  virtual void ProcessResponses(int maxCount) { (void)maxCount; }
  bool Start() { return true; }
  void StopWorkers() {}
  int WorkerCount() const { return m_workerCount; }

 private:
  int m_workerCount;
};
