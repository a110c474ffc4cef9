// Workers standing back while a worker before them keeps finishing items, and coming back when it
// is held up.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/syslib/nasyncworkqueue.h"
#include "core/syslib/nasyncworkrota.h"
#include "core/syslib/nasyncworkthread.h"
#include "core/syslib/nmessagemgr.h"

namespace {

using namespace std::chrono_literals;

// A long look, so that a thread playing the worker ahead always finishes an item within one.
constexpr std::chrono::microseconds kLongLook = 50ms;

// Plays worker 0: finishes items as fast as it can until told to stop, then stays running, held up.
class AheadWorker {
 public:
  explicit AheadWorker(NAsyncWorkRota& rota) : m_rota(rota) {
    m_rota.SetRunning(0, true);
    const uint64_t before = m_rota.FinishedAhead(1);
    m_thread = std::thread([this] {
      while (m_keepFinishing.load()) m_rota.CountFinished(0);
      m_heldUp.store(true);
    });
    // Finishing already when the constructor returns.
    while (m_rota.FinishedAhead(1) == before) std::this_thread::yield();
  }
  ~AheadWorker() {
    HoldUp();
    m_thread.join();
  }
  void HoldUp() { m_keepFinishing.store(false); }
  bool HeldUp() const { return m_heldUp.load(); }

 private:
  NAsyncWorkRota& m_rota;
  std::atomic<bool> m_keepFinishing{true};
  std::atomic<bool> m_heldUp{false};
  std::thread m_thread;
};

TEST(NAsyncWorkRota, AWorkerStandsBackOnlyWhileOneBeforeItRunsAndKeepsFinishing) {
  NAsyncWorkRota rota(2, kLongLook);
  NSemaphore messages;
  rota.StandBackWhileAheadKeepsUp(0, messages);  // the first worker never stands back
  rota.StandBackWhileAheadKeepsUp(1, messages);  // nobody before it runs

  AheadWorker ahead(rota);
  std::thread holdUp([&] {
    std::this_thread::sleep_for(3 * kLongLook);
    ahead.HoldUp();
  });
  rota.StandBackWhileAheadKeepsUp(1, messages);
  EXPECT_TRUE(ahead.HeldUp()) << "came back while the worker ahead still finished items";
  holdUp.join();

  // Held up, it is running still: a look that sees no item finished ends the standing back.
  rota.StandBackWhileAheadKeepsUp(1, messages);
  rota.SetRunning(0, false);
}

TEST(NAsyncWorkRota, AMessageEndsTheStandingBack) {
  NAsyncWorkRota rota(2, kLongLook);
  NSemaphore messages;
  AheadWorker ahead(rota);
  messages.Release(1);
  rota.StandBackWhileAheadKeepsUp(1, messages);
  EXPECT_FALSE(ahead.HeldUp());
}

class RotaItem : public NAsyncWork {
 public:
  explicit RotaItem(std::string pool) : NAsyncWork(std::move(pool)) {}
  void Reset() override {
    onRun = nullptr;
    ran.store(false);
  }
  bool Execute() override {
    if (onRun) onRun();
    ran.store(true);
    return false;
  }
  std::function<void()> onRun;
  std::atomic<bool> ran{false};
};

class RotaPools : public NRecycleObjectPoolMgr {
 public:
  RotaPools() { m_pools["rota"] = &pool; }
  NRecycleObjectPool<RotaItem> pool{"rota"};
};

// The second worker, having run one item while the first finished others, leaves the next item
// (and its wake-up) to the first; once the first is held up it runs it after all.
TEST(NAsyncWorkRota, TheSecondWorkerLeavesTheNextItemWhileTheFirstKeepsUp) {
  ASSERT_TRUE(NMessageMgr::CreateInstance());
  RotaPools pools;
  {
    NAsyncWorkRequestQueue requests;
    NAsyncWorkResponseQueue responses;
    NAsyncWorkRota rota(2, kLongLook);
    std::unique_ptr<AheadWorker> ahead;
    NAsyncWorkThread second(&requests, &responses, &rota, 1);
    ASSERT_TRUE(second.IsRegistered());

    NAsyncWorkPtr first(&pools, "rota");
    static_cast<RotaItem*>(first.Get())->onRun = [&] { ahead = std::make_unique<AheadWorker>(rota); };
    first->SetKey(1, 0);
    NAsyncWorkPtr next(&pools, "rota");
    auto* nextItem = static_cast<RotaItem*>(next.Get());
    next->SetKey(2, 0);
    requests.Push(first);
    requests.Push(next);
    ASSERT_TRUE(second.Start());

    std::vector<NAsyncWorkPtr> finished;
    for (int i = 0; i < 5000 && finished.empty(); ++i) {
      responses.TakeUpTo(10, finished);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(finished.size(), 1u) << "the first item ran";
    std::this_thread::sleep_for(2 * kLongLook);
    EXPECT_FALSE(nextItem->ran.load()) << "ran beside a worker that kept up";
    EXPECT_EQ(requests.PendingCount(), 1u);

    ahead->HoldUp();
    for (int i = 0; i < 5000 && !nextItem->ran.load(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(nextItem->ran.load()) << "the wake-up of the item left behind was lost";
    second.Stop();
    second.Join();
    rota.SetRunning(0, false);
  }
  NMessageMgr::DestroyInstance();
}

}  // namespace
