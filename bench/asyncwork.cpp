// Posting and completing 100,000 empty work items through the two workers and ProcessResponses,
// against the same through a bare mutex-and-condition-variable queue, both timed in the same run,
// interleaved. Counter "ratio_to_bare" is the ratio of the two (target: at most 3).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench_target.h"
#include "contents/asyncworkmgr.h"
#include "core/syslib/nasyncworkmgr.h"
#include "core/syslib/nmessagemgr.h"

namespace {

constexpr int kItems = 100000;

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

// Both in every iteration, alternating which goes first, so that the ratio compares them under the
// same machine load.
void BM_AsyncWorkMgrAgainstBareQueue(benchmark::State& state) {
  NMessageMgr::CreateInstance();
  Pools pools;
  std::vector<BareItem> items(kItems);
  double bareTotal = 0.0, managerTotal = 0.0;
  {
    BareQueue queue(2);
    NAsyncWorkMgr manager(2);
    manager.Start();
    auto runBare = [&] {
      auto start = std::chrono::steady_clock::now();
      BareItem::completed = 0;
      for (auto& item : items) queue.Post(&item);
      while (BareItem::completed < kItems) queue.Complete();
      bareTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    auto runManager = [&] {
      auto start = std::chrono::steady_clock::now();
      EmptyWork::completed = 0;
      for (int i = 0; i < kItems; ++i) {
        NAsyncWorkPtr work(&pools, "empty");
        work->SetKey(static_cast<uint32_t>(i), 0);
        manager.PostRequest(work);
      }
      while (EmptyWork::completed < kItems) manager.ProcessResponses(1000);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      managerTotal += seconds;
      return seconds;
    };
    bool bareFirst = true;
    for (auto _ : state) {
      double seconds = 0;
      if (bareFirst) {
        runBare();
        seconds = runManager();
      } else {
        seconds = runManager();
        runBare();
      }
      bareFirst = !bareFirst;
      state.SetIterationTime(seconds);
    }
    manager.StopWorkers();
  }
  NMessageMgr::DestroyInstance();
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bareTotal / n * 1e3;
  state.counters["manager_ms"] = managerTotal / n * 1e3;
  TargetReport(state).AtMost("ratio_to_bare", bareTotal > 0 ? managerTotal / bareTotal : 0, 3.0);
}
BENCHMARK(BM_AsyncWorkMgrAgainstBareQueue)->Unit(benchmark::kMillisecond)->UseManualTime();

// The plain floor of one account save: the same values kept in an item made beforehand, its form
// written out as text, and the worker refusing the address the transport refuses (not https, not
// loopback) before any network.
struct BareAccountSave : BareItem {
  uint32_t aid = 0;
  std::string worldName, url, authToken, document, form, result;
  bool Execute() override {
    const bool sendable = url.rfind("https://", 0) == 0 || url.rfind("http://127.0.0.1", 0) == 0;
    result = sendable ? "sent" : "unknwon";
    return sendable;
  }
  void Fill(uint32_t id, const char* world, const char* address, const char* token, const std::string& data) {
    aid = id;
    worldName = world;
    url = address;
    authToken = token;
    document = data;
    form.clear();
    form.append("AID=").append(std::to_string(aid)).append("&WorldName=").append(worldName);
    form.append("&AuthToken=").append(authToken).append("&data=").append(document);
  }
};

// 100,000 account saves through the client's work manager: each taken from its pool, filled with
// its form, posted, run by a worker (an address the transport refuses before any network: the stub
// transport) and completed; against the same saves through the bare queue, their values and form
// filled into items made beforehand, both in the same run, interleaved. Counter "ratio_to_bare"
// (target: at most 3).
void BM_PooledAccountSavesAgainstBareQueue(benchmark::State& state) {
  NMessageMgr::CreateInstance();
  CAsyncWorkMgr::CreateInstance(2);
  CAsyncWorkMgr& manager = *InstanceCAsyncWorkMgr();
  manager.Start();
  std::vector<BareAccountSave> items(kItems);
  const std::string document = "{\n   \"data\" : {\n      \"WhisperBlockList\" : [ \"Wanderer\" ]\n   }\n}\n";
  double bareTotal = 0.0, managerTotal = 0.0;
  {
    BareQueue queue(2);
    auto runBare = [&] {
      auto start = std::chrono::steady_clock::now();
      BareItem::completed = 0;
      for (auto& item : items) {
        item.Fill(2000001, "Kes", "stub:save", "0123456789abcdef", document);
        queue.Post(&item);
      }
      while (BareItem::completed < kItems) queue.Complete();
      bareTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    auto runManager = [&] {
      auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kItems; ++i) {
        manager.RequestAccountLinkedUserDataSave(2000001, "Kes", "stub:save", "0123456789abcdef", document);
        // Completions as they come, as the frames pump them.
        if (i % 1000 == 999) manager.ProcessResponses(1000);
      }
      while (manager.InFlight() > 0) manager.ProcessResponses(1000);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      managerTotal += seconds;
      return seconds;
    };
    bool bareFirst = true;
    for (auto _ : state) {
      double seconds = 0;
      if (bareFirst) {
        runBare();
        seconds = runManager();
      } else {
        seconds = runManager();
        runBare();
      }
      bareFirst = !bareFirst;
      state.SetIterationTime(seconds);
    }
  }
  manager.StopWorkers();
  CAsyncWorkMgr::DestroyInstance();
  NMessageMgr::DestroyInstance();
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bareTotal / n * 1e3;
  state.counters["manager_ms"] = managerTotal / n * 1e3;
  TargetReport(state).AtMost("ratio_to_bare", bareTotal > 0 ? managerTotal / bareTotal : 0, 3.0);
}
BENCHMARK(BM_PooledAccountSavesAgainstBareQueue)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
