// The lock-free list that work items are posted to: their order, their pools, many pushers at once.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "core/syslib/nasyncworkinbox.h"

namespace {

class InboxItem : public NAsyncWork {
 public:
  explicit InboxItem(std::string pool) : NAsyncWork(std::move(pool)) {}
  void Reset() override { SetKey(0, 0); }
};

class InboxPools : public NRecycleObjectPoolMgr {
 public:
  InboxPools() { m_pools["inbox"] = &pool; }
  NRecycleObjectPool<InboxItem> pool{"inbox"};
};

NAsyncWorkPtr MakeItem(InboxPools& pools, uint32_t first, uint32_t second) {
  NAsyncWorkPtr work(&pools, "inbox");
  work->SetKey(first, second);
  return work;
}

TEST(NAsyncWorkInbox, ItemsLeaveOldestFirstAndWhatIsLeftGoesBackToItsPool) {
  InboxPools pools;
  {
    NAsyncWorkInbox inbox;
    EXPECT_TRUE(inbox.Empty());
    for (uint32_t i = 0; i < 3; ++i) {
      NAsyncWorkPtr work = MakeItem(pools, i, 0);
      inbox.Push(work);
      EXPECT_FALSE(work) << "the inbox holds the item now";
    }
    NAsyncWorkPtr empty;
    inbox.Push(empty);
    EXPECT_EQ(inbox.CountWhileNotTaken(), 3u);

    std::deque<NAsyncWorkPtr> out;
    out.push_back(MakeItem(pools, 9, 9));
    EXPECT_EQ(inbox.TakeAll(out), 3u);
    ASSERT_EQ(out.size(), 4u);
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(out[i + 1]->GetKey().first, i) << "after what out held, in order";
    EXPECT_TRUE(inbox.Empty());
    EXPECT_EQ(inbox.TakeAll(out), 0u);
    out.clear();
    EXPECT_EQ(pools.pool.FreeCount(), pools.pool.MadeCount());

    for (uint32_t i = 0; i < 2; ++i) {
      NAsyncWorkPtr work = MakeItem(pools, i, 0);
      inbox.Push(work);
    }
    EXPECT_LT(pools.pool.FreeCount(), pools.pool.MadeCount());
  }
  EXPECT_EQ(pools.pool.FreeCount(), pools.pool.MadeCount()) << "the inbox gave back what it held";
}

// Four threads push while one takes: every item leaves exactly once, each thread's in its order.
TEST(NAsyncWorkInbox, ItemsPushedByManyThreadsLeaveOnceEachInTheirPushersOrder) {
  constexpr uint32_t kThreads = 4;
  constexpr uint32_t kEach = 5000;
  InboxPools pools;
  NAsyncWorkInbox inbox;
  std::atomic<uint32_t> finished{0};
  std::vector<std::thread> pushers;
  for (uint32_t t = 0; t < kThreads; ++t) {
    pushers.emplace_back([&, t] {
      for (uint32_t i = 0; i < kEach; ++i) {
        NAsyncWorkPtr work = MakeItem(pools, t, i);
        inbox.Push(work);
      }
      finished.fetch_add(1);
    });
  }
  std::vector<uint32_t> next(kThreads, 0);
  bool inOrder = true;
  std::vector<NAsyncWorkPtr> out;
  for (;;) {
    const bool allPushed = finished.load() == kThreads;
    out.clear();
    inbox.TakeAll(out);
    for (const NAsyncWorkPtr& work : out) {
      const NAsyncWorkKey key = work->GetKey();
      ASSERT_LT(key.first, kThreads);
      if (key.second != next[key.first]) inOrder = false;
      next[key.first] = key.second + 1;
    }
    if (allPushed && out.empty()) break;
  }
  for (std::thread& pusher : pushers) pusher.join();
  EXPECT_TRUE(inOrder);
  for (uint32_t t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kEach) << "thread " << t;
  EXPECT_TRUE(inbox.Empty());
}

}  // namespace
