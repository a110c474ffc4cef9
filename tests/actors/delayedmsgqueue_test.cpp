// The actors' timed messages: taken in the order queued when due, the ones queued while taking
// looked at in the same walk, and an answer "nothing due" that is never wrong, across the clock's
// wrap too.
#include "actors/delayedmsgqueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

DelayedMsg Entry(int32_t message, uint32_t due) {
  DelayedMsg entry;
  entry.message = message;
  entry.dueTime = due;
  return entry;
}

// The messages of the entries due at now, taken in one walk as an actor takes them.
std::vector<int32_t> TakeAll(CDelayedMsgQueue& queue, uint32_t now) {
  std::vector<int32_t> taken;
  DelayedMsg entry;
  for (size_t at = 0; queue.TakeDue(now, at, entry);) taken.push_back(entry.message);
  queue.Looked(now);
  return taken;
}

bool AnyDue(const CDelayedMsgQueue& queue, uint32_t now) {
  for (const DelayedMsg& entry : queue) {
    if (static_cast<int32_t>(now - entry.dueTime) >= 0) return true;
  }
  return false;
}

TEST(DelayedMsgQueue, DueEntriesLeaveInTheOrderQueuedAndTheOthersStayInTheirs) {
  CDelayedMsgQueue queue;
  queue.Push(Entry(1, 300));
  queue.Push(Entry(2, 100));
  queue.Push(Entry(3, 400));
  queue.Push(Entry(4, 100));
  queue.Push(Entry(5, 200));
  EXPECT_EQ(TakeAll(queue, 200), (std::vector<int32_t>{2, 4, 5}));
  std::vector<int32_t> left;
  for (const DelayedMsg& entry : queue) left.push_back(entry.message);
  EXPECT_EQ(left, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(TakeAll(queue, 400), (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(queue.empty());
}

TEST(DelayedMsgQueue, AnEntryQueuedWhileTakingIsTakenInTheSameWalkWhenDue) {
  CDelayedMsgQueue queue;
  queue.Push(Entry(1, 100));
  queue.Push(Entry(2, 500));
  std::vector<int32_t> taken;
  DelayedMsg entry;
  for (size_t at = 0; queue.TakeDue(100, at, entry);) {
    taken.push_back(entry.message);
    // The first message queues two more, one due at once and one later.
    if (entry.message == 1) {
      queue.Push(Entry(3, 90));
      queue.Push(Entry(4, 600));
    }
  }
  queue.Looked(100);
  EXPECT_EQ(taken, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue.front().message, 2);
}

TEST(DelayedMsgQueue, NothingIsDueBeforeTheSoonestWaitEndsAndSomethingIsFromThen) {
  struct Case {
    const char* what;
    uint32_t look;
    std::vector<uint32_t> dues;
    uint32_t pushedLater;  // 0: none
    uint32_t quietUntil;   // NothingDue holds before it, not at it
  };
  const std::vector<Case> cases = {
      {"the soonest of two", 1000, {1500, 1200}, 0, 1200},
      {"a sooner one queued after the look", 1000, {1500}, 1100, 1100},
      {"a later one queued after the look", 1000, {1500}, 1900, 1500},
      {"across the wrap", 0xFFFFFF00u, {0x40u}, 0, 0x40u},
      {"queued across the wrap", 0xFFFFFF00u, {0x80u}, 0xFFFFFFF0u, 0xFFFFFFF0u},
  };
  for (const Case& c : cases) {
    CDelayedMsgQueue queue;
    for (uint32_t due : c.dues) queue.Push(Entry(0, due));
    queue.Looked(c.look);
    if (c.pushedLater) queue.Push(Entry(0, c.pushedLater));
    EXPECT_TRUE(queue.NothingDue(c.quietUntil - 1)) << c.what;
    EXPECT_FALSE(queue.NothingDue(c.quietUntil)) << c.what;
    EXPECT_TRUE(AnyDue(queue, c.quietUntil)) << c.what;
  }
}

TEST(DelayedMsgQueue, AnEntryDueAtItsQueueingOrAfterAClearIsNeverSkipped) {
  CDelayedMsgQueue queue;
  queue.Push(Entry(1, 5000));
  queue.Looked(1000);
  queue.Push(Entry(2, 900));  // already due at the last look
  EXPECT_FALSE(queue.NothingDue(1001));
  EXPECT_EQ(TakeAll(queue, 1001), (std::vector<int32_t>{2}));
  queue.clear();
  EXPECT_TRUE(queue.NothingDue(1002));
  queue.Push(Entry(3, 1002));
  EXPECT_FALSE(queue.NothingDue(1002));
}

// Pushes, walks and looks at random times about a point, the clock's wrap among them: whenever the
// queue answers that nothing is due, no entry is.
TEST(DelayedMsgQueue, NothingDueIsNeverWrongWhateverTheTimes) {
  for (const uint32_t origin : {0u, 0x7FFFFF00u, 0xFFFFF000u}) {
    std::mt19937 random(origin + 7);
    CDelayedMsgQueue queue;
    uint32_t now = origin;
    for (int step = 0; step < 4000; ++step) {
      now += static_cast<uint32_t>(random() % 40);
      const uint32_t roll = random() % 10;
      if (roll < 4) {
        const auto offset = static_cast<int32_t>(random() % 2000) - 300;
        queue.Push(Entry(step, now + static_cast<uint32_t>(offset)));
      } else if (roll < 8) {
        if (!queue.NothingDue(now)) TakeAll(queue, now);
      } else if (roll == 8) {
        // A clock set back (a test's or a reset server time) never makes the answer wrong.
        now -= static_cast<uint32_t>(random() % 500);
      }
      if (queue.NothingDue(now)) {
        ASSERT_FALSE(AnyDue(queue, now)) << "origin " << origin << " step " << step;
      }
    }
  }
}

}  // namespace
