// Background work on two workers: keyed exclusion, repeats, completion on the main thread, stopping.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "contents/asyncworkmgr.h"
#include "core/syslib/nasyncworkmgr.h"
#include "core/syslib/nmessagemgr.h"

namespace {

using namespace std::chrono_literals;

// A gate that a work item waits at until the test opens it.
class Gate {
 public:
  void Open() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_open = true;
    m_cv.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_cv.wait(lock, [this] { return m_open; });
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_cv;
  bool m_open = false;
};

// What the workers and the main thread did, in order.
class Journal {
 public:
  void Note(const std::string& event) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_events.push_back(event);
    m_cv.notify_all();
  }
  bool WaitFor(const std::string& event, std::chrono::milliseconds limit = 5000ms) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_cv.wait_for(lock, limit, [&] { return Has(event); });
  }
  bool Seen(const std::string& event) {
    std::lock_guard<std::mutex> guard(m_lock);
    return Has(event);
  }
  std::vector<std::string> Events() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_events;
  }

 private:
  bool Has(const std::string& event) const {
    for (const auto& e : m_events) {
      if (e == event) return true;
    }
    return false;
  }
  std::mutex m_lock;
  std::condition_variable m_cv;
  std::vector<std::string> m_events;
};

class TestWork : public NAsyncWork {
 public:
  explicit TestWork(std::string pool) : NAsyncWork(std::move(pool)) {}
  void Reset() override {
    name.clear();
    journal = nullptr;
    gate = nullptr;
    repeats = 0;
    runs = 0;
    completedOn = {};
    SetKey(0, 0);
  }
  bool Execute() override {
    ++runs;
    if (journal) journal->Note("start " + name);
    if (gate) gate->Wait();
    if (journal) journal->Note("end " + name);
    return repeats-- > 0;
  }
  void OnComplete() override {
    completedOn = std::this_thread::get_id();
    if (journal) journal->Note("complete " + name);
  }

  std::string name;
  Journal* journal = nullptr;
  Gate* gate = nullptr;
  int repeats = 0;
  std::atomic<int> runs{0};
  std::thread::id completedOn;
};

class TestPools : public NRecycleObjectPoolMgr {
 public:
  TestPools() { m_pools["test"] = &pool; }
  NRecycleObjectPool<TestWork> pool{"test"};
};

class AsyncWorkTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(NMessageMgr::CreateInstance()); }
  void TearDown() override {
    manager.reset();
    NMessageMgr::DestroyInstance();
  }
  void MakeManager(uint32_t workers = 2) {
    manager = std::make_unique<NAsyncWorkMgr>(workers);
    ASSERT_TRUE(manager->IsReady());
  }
  TestWork* Post(const std::string& name, uint32_t key, Gate* gate = nullptr, int repeats = 0) {
    NAsyncWorkPtr work(&pools, "test");
    auto* item = static_cast<TestWork*>(work.Get());
    item->name = name;
    item->journal = &journal;
    item->gate = gate;
    item->repeats = repeats;
    item->SetKey(key, 0);
    manager->PostRequest(work);
    EXPECT_FALSE(work);
    return item;
  }
  // Completes on this thread until the event was noted.
  bool CompleteUntil(const std::string& event) {
    for (int i = 0; i < 5000 && !journal.Seen(event); ++i) {
      manager->ProcessResponses(1000);
      std::this_thread::sleep_for(1ms);
    }
    return journal.Seen(event);
  }

  TestPools pools;  // outlives the manager, whose queues give items back to it
  Journal journal;
  std::unique_ptr<NAsyncWorkMgr> manager;
};

TEST_F(AsyncWorkTest, EqualKeysRunInPostingOrderWhileOtherKeysOvertake) {
  MakeManager();
  ASSERT_TRUE(manager->Start());
  Gate gate1, gate2, gate3;
  Post("a1", 1, &gate1);
  Post("a2", 1, &gate2);
  Post("a3", 1, &gate3);
  Post("b", 2);
  ASSERT_TRUE(journal.WaitFor("end b"));  // b overtook the blocked a1
  ASSERT_TRUE(journal.WaitFor("start a1"));
  EXPECT_FALSE(journal.Seen("end a1"));
  EXPECT_FALSE(journal.Seen("start a2"));  // the second worker is idle, yet a2 waits for a1

  gate1.Open();
  ASSERT_TRUE(journal.WaitFor("start a2"));
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(journal.Seen("start a3"));
  gate2.Open();
  gate3.Open();
  ASSERT_TRUE(CompleteUntil("complete a3"));

  std::vector<std::string> runs;
  for (const auto& e : journal.Events()) {
    if (e.rfind("start a", 0) == 0 || e.rfind("end a", 0) == 0) runs.push_back(e);
  }
  EXPECT_EQ(runs, (std::vector<std::string>{"start a1", "end a1", "start a2", "end a2", "start a3", "end a3"}));
}

TEST_F(AsyncWorkTest, RepeatedItemRunsThreeTimesAndCompletesOnceOnTheMainThread) {
  MakeManager();
  ASSERT_TRUE(manager->Start());
  TestWork* item = Post("r", 7, nullptr, 2);  // Execute answers true, true, false
  ASSERT_TRUE(CompleteUntil("complete r"));
  manager->ProcessResponses(1000);
  EXPECT_EQ(item->runs.load(), 3);
  int completions = 0;
  for (const auto& e : journal.Events()) completions += e == "complete r";
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(item->completedOn, std::this_thread::get_id());
  EXPECT_EQ(pools.pool.FreeCount(), 1u);  // back in its pool
}

TEST_F(AsyncWorkTest, ProcessResponsesCompletesTheOldestFirst) {
  MakeManager(0);
  for (const char* name : {"x", "y", "z"}) {
    NAsyncWorkPtr work(&pools, "test");
    auto* item = static_cast<TestWork*>(work.Get());
    item->name = name;
    item->journal = &journal;
    manager->GetResponseQueue()->Push(work);
  }
  manager->ProcessResponses(1);
  EXPECT_EQ(journal.Events(), std::vector<std::string>{"complete x"});
  manager->ProcessResponses(1);
  EXPECT_EQ(journal.Events(), (std::vector<std::string>{"complete x", "complete y"}));
  manager->ProcessResponses(1000);
  manager->ProcessResponses(1000);  // empty: returns at once
  EXPECT_EQ(journal.Events().size(), 3u);
}

// A burst of finished items is spread over frames: 1000 a pump, the rest in the next.
TEST_F(AsyncWorkTest, ABurstOfFinishedItemsCompletesAThousandAFrame) {
  MakeManager(0);
  for (int i = 0; i < 1500; ++i) {
    NAsyncWorkPtr work(&pools, "test");
    auto* item = static_cast<TestWork*>(work.Get());
    item->name = std::to_string(i);
    item->journal = &journal;
    manager->GetResponseQueue()->Push(work);
  }
  manager->ProcessResponses(1000);
  EXPECT_EQ(journal.Events().size(), 1000u);
  EXPECT_EQ(journal.Events().back(), "complete 999");
  manager->ProcessResponses(1000);
  EXPECT_EQ(journal.Events().size(), 1500u);
  EXPECT_EQ(pools.pool.FreeCount(), pools.pool.MadeCount());
}

TEST_F(AsyncWorkTest, NothingStartsAfterStopWorkers) {
  MakeManager();
  ASSERT_TRUE(manager->Start());
  manager->StopWorkers();
  for (const auto& worker : manager->GetWorkers()) EXPECT_EQ(worker->GetState(), NThread::kNotStarted);
  TestWork* item = Post("late", 1);
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(item->runs.load(), 0);
  EXPECT_EQ(manager->GetRequestQueue()->PendingCount(), 1u);
  manager.reset();  // the pending item goes back to its pool without completion
  EXPECT_EQ(pools.pool.FreeCount(), pools.pool.MadeCount());
  EXPECT_FALSE(journal.Seen("complete late"));
}

TEST_F(AsyncWorkTest, StopWaitsForTheItemThatIsRunning) {
  MakeManager();
  ASSERT_TRUE(manager->Start());
  Gate gate;
  Post("slow", 1, &gate);
  ASSERT_TRUE(journal.WaitFor("start slow"));
  std::thread opener([&] {
    std::this_thread::sleep_for(50ms);
    gate.Open();
  });
  manager->StopWorkers();
  EXPECT_TRUE(journal.Seen("end slow"));  // joined for real, never abandoned
  opener.join();
}

struct ScanCase {
  int blocked;
  bool runnableFound;
};
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.blocked << " blocked"; }

class RequestQueueScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(RequestQueueScan, LooksAtTheOldestFortyAndDefersTheWakeUp) {
  TestPools pools;
  NAsyncWorkRequestQueue queue;
  auto push = [&](uint32_t key) {
    NAsyncWorkPtr work(&pools, "test");
    work->SetKey(key, 0);
    queue.Push(work);
  };
  push(1);
  NAsyncWorkPtr running = queue.Take();  // key 1 is now in progress
  ASSERT_TRUE(running);
  for (int i = 0; i < GetParam().blocked; ++i) push(1);
  push(2);
  int64_t wakeUps = queue.GetSemaphore().GetCount();

  NAsyncWorkPtr taken = queue.Take();
  EXPECT_EQ(static_cast<bool>(taken), GetParam().runnableFound);
  if (GetParam().runnableFound) {
    EXPECT_EQ(taken->GetKey().first, 2u);
    return;
  }
  EXPECT_EQ(queue.DeferredWakeUps(), 1u);
  queue.Release({1, 0});
  EXPECT_EQ(queue.DeferredWakeUps(), 0u);
  EXPECT_EQ(queue.GetSemaphore().GetCount(), wakeUps + 1);
  NAsyncWorkPtr next = queue.Take();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->GetKey().first, 1u);
  queue.Release({1, 0});  // no deferred wake-up left: no release
  EXPECT_EQ(queue.GetSemaphore().GetCount(), wakeUps + 1);
}

INSTANTIATE_TEST_SUITE_P(Blocked, RequestQueueScan,
                         ::testing::Values(ScanCase{39, true}, ScanCase{40, false}, ScanCase{41, false}));

// A Take after a failed one answers the same while nothing it looks at has changed, defers each
// wake-up, and finds work again once an item comes into the looked-at part or a key is released.
TEST(NAsyncWorkRequestQueue, ABlockedScanHoldsUntilItsItemsOrKeysChange) {
  TestPools pools;
  NAsyncWorkRequestQueue queue;
  auto push = [&](uint32_t key) {
    NAsyncWorkPtr work(&pools, "test");
    work->SetKey(key, 0);
    queue.Push(work);
  };
  push(1);
  NAsyncWorkPtr running = queue.Take();
  ASSERT_TRUE(running);
  push(1);
  EXPECT_FALSE(queue.Take());
  EXPECT_FALSE(queue.Take());
  EXPECT_EQ(queue.DeferredWakeUps(), 2u);
  push(3);  // fewer than forty pending: the new item is looked at
  NAsyncWorkPtr other = queue.Take();
  ASSERT_TRUE(other);
  EXPECT_EQ(other->GetKey().first, 3u);
  for (int i = 0; i < NAsyncWorkRequestQueue::kScanLimit; ++i) push(1);
  EXPECT_FALSE(queue.Take());
  push(4);  // behind forty blocked items: not looked at
  EXPECT_FALSE(queue.Take());
  queue.Release({1, 0});
  NAsyncWorkPtr next = queue.Take();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->GetKey().first, 1u);
}

// The worker that ends a key takes the item its key held back with the wake-up that was deferred
// for it; with no wake-up deferred it takes nothing.
TEST(NAsyncWorkRequestQueue, EndingAKeyTakesTheItemItHeldBack) {
  TestPools pools;
  NAsyncWorkRequestQueue queue;
  auto push = [&](uint32_t key) {
    NAsyncWorkPtr work(&pools, "test");
    work->SetKey(key, 0);
    queue.Push(work);
  };
  push(1);
  NAsyncWorkPtr running = queue.Take();
  ASSERT_TRUE(running);
  push(1);
  EXPECT_FALSE(queue.Take());
  const int64_t wakeUps = queue.GetSemaphore().GetCount();
  NAsyncWorkPtr next = queue.ReleaseAndTakeDeferred({1, 0});
  ASSERT_TRUE(next);
  EXPECT_EQ(next->GetKey().first, 1u);
  EXPECT_EQ(queue.DeferredWakeUps(), 0u);
  EXPECT_EQ(queue.GetSemaphore().GetCount(), wakeUps) << "the deferred wake-up was used, not given out";
  push(2);
  EXPECT_FALSE(queue.ReleaseAndTakeDeferred({1, 0})) << "no wake-up was deferred";
  EXPECT_EQ(queue.PendingCount(), 1u);
}

TEST(NAsyncWorkRequestQueue, EmptyHandleIsDroppedWithoutBlockingItsKey) {
  TestPools pools;
  NAsyncWorkRequestQueue queue;
  NAsyncWorkPtr empty;
  queue.Push(empty);
  NAsyncWorkPtr work(&pools, "test");
  queue.Push(work);
  EXPECT_FALSE(queue.Take());
  NAsyncWorkPtr next = queue.Take();
  EXPECT_TRUE(next);  // key {0,0} was not marked by the empty handle
  EXPECT_EQ(queue.DeferredWakeUps(), 0u);
}

TEST(NAsyncWorkMgr, WorkersNeedTheMessageRegistry) {
  ASSERT_EQ(InstanceNMessageMgr(), nullptr);
  NAsyncWorkMgr manager(2);
  EXPECT_FALSE(manager.IsReady());
  EXPECT_TRUE(manager.GetWorkers().empty());
}

TEST(CAsyncWorkMgr, StartsTwoWorkersAndShutsDownInOrder) {
  ASSERT_TRUE(NMessageMgr::CreateInstance());
  ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
  CAsyncWorkMgr* manager = InstanceCAsyncWorkMgr();
  EXPECT_TRUE(manager->Start());
  EXPECT_EQ(manager->GetWorkers().size(), 2u);
  manager->ProcessResponses(1000);
  manager->StopWorkers();
  CAsyncWorkMgr::DestroyInstance();
  NMessageMgr::DestroyInstance();
}

}  // namespace
