// Threads, message queues, the receiver registry, object pools and the formatting buffer.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "core/syslib/formattostatic.h"
#include "core/syslib/nmessagemgr.h"
#include "core/syslib/nmessagequeue.h"
#include "core/syslib/nobject.h"
#include "core/syslib/nrecycleobject.h"
#include "core/syslib/nsemaphore.h"
#include "core/syslib/nthread.h"
#include "platform/log.h"
#include "platform/thread.h"

namespace {

TEST(NObject, NumbersRiseByOnePerObject) {
  NObject a, b, c;
  EXPECT_EQ(b.GetObjectNumber(), a.GetObjectNumber() + 1);
  EXPECT_EQ(c.GetObjectNumber(), b.GetObjectNumber() + 1);
  EXPECT_GE(a.GetObjectNumber(), 1u);
}

TEST(NMessageQueue, TakesInPostingOrderAndCountsWakeUps) {
  NMessageQueue queue;
  NMessageQueue::TakeResult empty = queue.Take();
  EXPECT_FALSE(empty.taken);
  EXPECT_EQ(empty.message.code, 0u);
  EXPECT_EQ(empty.message.first, 0u);
  EXPECT_EQ(empty.message.second, 0u);

  queue.Post(5, 6, 7);
  queue.Post(8, 9, 10);
  EXPECT_EQ(queue.GetSemaphore().GetCount(), 2);
  NMessageQueue::TakeResult first = queue.Take();
  ASSERT_TRUE(first.taken);
  EXPECT_EQ(first.message.code, 5u);
  EXPECT_EQ(first.message.first, 6u);
  EXPECT_EQ(first.message.second, 7u);
  EXPECT_EQ(queue.Take().message.code, 8u);
  EXPECT_FALSE(queue.Take().taken);
  // Take never waits, so the wake-ups stay for a receiver that waits on the semaphore.
  EXPECT_EQ(queue.GetSemaphore().GetCount(), 2);
}

TEST(NSemaphore, WaitAnyPrefersTheFirstAndWakesOnRelease) {
  NSemaphore a, b;
  b.Release(1);
  a.Release(1);
  EXPECT_EQ(NSemaphore::WaitAny({&a, &b}), 0);
  EXPECT_EQ(NSemaphore::WaitAny({&a, &b}), 1);

  std::atomic<int> woken{-1};
  std::thread waiter([&] { woken = NSemaphore::WaitAny({&a, &b}); });
  b.Release(1);
  waiter.join();
  EXPECT_EQ(woken.load(), 1);
  EXPECT_EQ(b.GetCount(), 0);
  EXPECT_FALSE(NSemaphore(0x7FFFFFFF).Release(1));
}

struct Receiver : NInter {
  void PostMessage(uint32_t, uint32_t, uint32_t) override {}
};

TEST(NMessageMgr, FirstRegistrationStaysAndOnlyItsReceiverRemovesIt) {
  ASSERT_TRUE(NMessageMgr::CreateInstance());
  EXPECT_FALSE(NMessageMgr::CreateInstance());
  NMessageMgr* messages = InstanceNMessageMgr();
  Receiver first, second;
  messages->Register(42, &first);
  messages->Register(42, &second);
  EXPECT_EQ(messages->Find(42), &first);
  messages->Unregister(42, &second);
  EXPECT_EQ(messages->Find(42), &first);
  messages->Unregister(42, &first);
  EXPECT_EQ(messages->Find(42), nullptr);
  NMessageMgr::DestroyInstance();
  EXPECT_EQ(InstanceNMessageMgr(), nullptr);
}

// A thread that runs until asked to stop, noting its name as the system sees it.
class WaitingThread : public NThread {
 public:
  WaitingThread() : NThread("AsyncWorkThread") {}
  ~WaitingThread() override { Join(); }
  int32_t Run() override {
    char name[16];
    plat::GetCurrentThreadName(name, sizeof(name));
    m_seenName = name;
    m_semaphore.Acquire();
    return 0;
  }
  void Stop() override { m_semaphore.Release(1); }
  std::string m_seenName;
  NSemaphore m_semaphore;
};

TEST(NThread, StartsOnceJoinsForRealAndCanStartAgain) {
  WaitingThread thread;
  thread.Join();  // never started: nothing
  EXPECT_EQ(thread.GetState(), NThread::kNotStarted);
  ASSERT_TRUE(thread.Start());
  EXPECT_FALSE(thread.Start());
  EXPECT_EQ(thread.GetState(), NThread::kRunning);
  thread.Join();
  EXPECT_EQ(thread.GetState(), NThread::kNotStarted);
  EXPECT_FALSE(thread.HasHandle());
  EXPECT_EQ(thread.m_seenName, "AsyncWorkThread");
  ASSERT_TRUE(thread.Start());
  thread.Join();
}

TEST(NThread, ABodyThatReturnedIsFinished) {
  WaitingThread thread;
  thread.m_semaphore.Release(1);
  ASSERT_TRUE(thread.Start());
  while (thread.GetState() != NThread::kFinished) std::this_thread::yield();
  thread.Join();
  EXPECT_EQ(thread.GetState(), NThread::kNotStarted);
}

class Counted : public NRecycleObject {
 public:
  explicit Counted(std::string pool) : NRecycleObject(std::move(pool)) {}
  void Reset() override { ++resets; value = 0; }
  int resets = 0;
  int value = 0;
};

class TestPoolMgr : public NRecycleObjectPoolMgr {
 public:
  TestPoolMgr() { m_pools["counted"] = &pool; }
  NRecycleObjectPool<Counted> pool{"counted"};
};

TEST(NRecycleObjectPoolMgr, KeepsTwoInReserveThenReusesTheEarliestReturned) {
  TestPoolMgr pools;
  EXPECT_EQ(pools.GetRecycleObject("missing"), nullptr);

  auto* a = static_cast<Counted*>(pools.GetRecycleObject("counted"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetPoolName(), "counted");
  a->value = 9;
  pools.ReturnRecycleObject("counted", a);
  // One object waiting is under the reserve of two: the next request gets a new one.
  auto* b = static_cast<Counted*>(pools.GetRecycleObject("counted"));
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  pools.ReturnRecycleObject("counted", b);
  EXPECT_EQ(pools.pool.MadeCount(), 2u);

  // Two waiting: the one returned first comes out first, reset.
  auto* again = static_cast<Counted*>(pools.GetRecycleObject("counted"));
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->value, 0);
  EXPECT_EQ(again->resets, 2);
  pools.ReturnRecycleObject("counted", again);  // waiting: b, then a
  EXPECT_EQ(pools.GetRecycleObject("counted"), b);
  // a alone waits, under the reserve: a third object is made.
  NRecycleObject* c = pools.GetRecycleObject("counted");
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(pools.pool.MadeCount(), 3u);
  EXPECT_EQ(pools.pool.FreeCount(), 1u);
}

TEST(NRecycleObjectPoolMgr, ARecycleObjectItDidNotMakeIsLoggedAndNotTaken) {
  TestPoolMgr pools;
  NRecycleObjectPool<Counted> other{"counted"};
  auto* foreign = static_cast<Counted*>(other.GetObject());
  ASSERT_NE(foreign, nullptr);
  Counted stranger("counted");
  {
    plat::LogCapture log;
    pools.ReturnRecycleObject("counted", &stranger);
    pools.ReturnRecycleObject("counted", foreign);  // of the same name, made by another pool
    EXPECT_TRUE(log.Contains("pool counted: an object it did not make"));
    EXPECT_EQ(log.Lines().size(), 2u);
  }
  auto* own = pools.GetRecycleObject("counted");
  pools.ReturnRecycleObject("missing", own);  // no pool of that name: nothing happens
  EXPECT_EQ(pools.pool.FreeCount(), 0u);
  EXPECT_EQ(pools.pool.MadeCount(), 1u);
  pools.ReturnRecycleObject("counted", own);
  EXPECT_EQ(pools.pool.FreeCount(), 1u);
  other.ReturnObject(foreign);
  EXPECT_EQ(other.FreeCount(), 1u);
}

TEST(FormatToStatic, OneBufferPerThreadCutAt2047) {
  const char* first = FormatToStatic("%d-%s", 12, "ab");
  EXPECT_STREQ(first, "12-ab");
  const char* second = FormatToStatic("%s", "next");
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "next");

  const char* other = nullptr;
  std::string otherText;
  std::thread([&] {
    other = FormatToStatic("%s", "");
    otherText = other;
  }).join();
  EXPECT_NE(other, first);
  EXPECT_EQ(otherText, "");

  std::string longText(3000, 'x');
  const char* cut = FormatToStatic("%s", longText.c_str());
  EXPECT_EQ(std::strlen(cut), 2047u);
}

}  // namespace
