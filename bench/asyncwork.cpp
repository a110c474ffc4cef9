// Posting and completing 100,000 empty work items through the two workers and ProcessResponses,
// against the same through a bare mutex-and-condition-variable queue. The ratio of the two is
// reported as a counter of the background-work case (target: at most 3).
#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "core/syslib/nasyncworkmgr.h"
#include "core/syslib/nmessagemgr.h"

namespace {

constexpr int kItems = 100000;
double g_bareSeconds = 0.0;

class EmptyWork : public NAsyncWork {
 public:
  explicit EmptyWork(std::string pool) : NAsyncWork(std::move(pool)) {}
  void Reset() override {}
  void OnComplete() override { ++completed; }
  static inline int completed = 0;
};

class Pools : public NRecycleObjectPoolMgr {
 public:
  Pools() { m_pools["empty"] = &pool; }
  NRecycleObjectPool<EmptyWork> pool{"empty"};
};

// The bare reference: the same two hops, request queue to workers and response queue to the main
// thread, with nothing but a mutex and a condition variable.
struct BareItem {
  virtual ~BareItem() = default;
  virtual bool Execute() { return false; }
  virtual void OnComplete() { ++completed; }
  static inline int completed = 0;
};

class BareQueue {
 public:
  explicit BareQueue(int workers) {
    for (int i = 0; i < workers; ++i) m_workers.emplace_back([this] { Work(); });
  }
  ~BareQueue() {
    {
      std::lock_guard<std::mutex> guard(m_lock);
      m_stop = true;
    }
    m_cv.notify_all();
    for (auto& w : m_workers) w.join();
  }
  void Post(BareItem* item) {
    {
      std::lock_guard<std::mutex> guard(m_lock);
      m_requests.push_back(item);
    }
    m_cv.notify_one();
  }
  void Complete() {
    std::deque<BareItem*> done;
    {
      std::lock_guard<std::mutex> guard(m_responseLock);
      done.swap(m_responses);
    }
    for (BareItem* item : done) item->OnComplete();
  }

 private:
  void Work() {
    for (;;) {
      BareItem* item;
      {
        std::unique_lock<std::mutex> lock(m_lock);
        m_cv.wait(lock, [this] { return m_stop || !m_requests.empty(); });
        if (m_stop) return;
        item = m_requests.front();
        m_requests.pop_front();
      }
      item->Execute();
      std::lock_guard<std::mutex> guard(m_responseLock);
      m_responses.push_back(item);
    }
  }
  std::mutex m_lock, m_responseLock;
  std::condition_variable m_cv;
  std::deque<BareItem*> m_requests, m_responses;
  bool m_stop = false;
  std::vector<std::thread> m_workers;
};

void BM_BareQueue(benchmark::State& state) {
  std::vector<BareItem> items(kItems);
  BareQueue queue(2);
  double total = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    BareItem::completed = 0;
    for (auto& item : items) queue.Post(&item);
    while (BareItem::completed < kItems) queue.Complete();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  g_bareSeconds = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareQueue)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AsyncWorkMgr(benchmark::State& state) {
  NMessageMgr::CreateInstance();
  Pools pools;
  double total = 0.0;
  {
    NAsyncWorkMgr manager(2);
    manager.Start();
    for (auto _ : state) {
      auto start = std::chrono::steady_clock::now();
      EmptyWork::completed = 0;
      for (int i = 0; i < kItems; ++i) {
        NAsyncWorkPtr work(&pools, "empty");
        work->SetKey(static_cast<uint32_t>(i), 0);
        manager.PostRequest(work);
      }
      while (EmptyWork::completed < kItems) manager.ProcessResponses(1000);
      total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    manager.StopWorkers();
  }
  NMessageMgr::DestroyInstance();
  double seconds = total / static_cast<double>(state.iterations());
  if (g_bareSeconds > 0.0) state.counters["ratio_to_bare"] = seconds / g_bareSeconds;
}
BENCHMARK(BM_AsyncWorkMgr)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
