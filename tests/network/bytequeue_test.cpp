#include "network/bytequeue.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

std::vector<uint8_t> Sequence(int count, uint8_t start) {
  std::vector<uint8_t> v(static_cast<size_t>(count));
  std::iota(v.begin(), v.end(), start);
  return v;
}

TEST(ByteQueue, ReadPeekSkipConsumeOnlyWhenEnoughIsThere) {
  CByteQueue q(16);
  auto bytes = Sequence(10, 1);
  q.Append(10, bytes.data());
  uint8_t out[16] = {};
  EXPECT_FALSE(q.Read(11, out));
  EXPECT_FALSE(q.Skip(11));
  EXPECT_EQ(q.Size(), 10);
  EXPECT_TRUE(q.Peek(3, out));
  EXPECT_EQ(out[2], 3);
  EXPECT_EQ(q.Size(), 10);
  EXPECT_TRUE(q.Skip(2));
  EXPECT_TRUE(q.Read(8, out));
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[7], 10);
  EXPECT_EQ(q.Size(), 0);
}

TEST(ByteQueue, CompactsBeforeGrowingAndDoubles) {
  CByteQueue q(16);
  auto bytes = Sequence(64, 0);
  q.Append(12, bytes.data());
  q.Skip(10);
  q.Append(10, bytes.data() + 12);  // 12 unread fit after moving to the front
  EXPECT_EQ(q.Capacity(), 16);
  EXPECT_EQ(q.Size(), 12);
  EXPECT_EQ(q.Data()[0], 10);
  EXPECT_EQ(q.Data()[11], 21);
  q.Append(40, bytes.data() + 22);  // 52 unread: 16 -> 32 -> 64
  EXPECT_EQ(q.Capacity(), 64);
  std::vector<uint8_t> all(static_cast<size_t>(q.Size()));
  ASSERT_TRUE(q.Read(q.Size(), all.data()));
  EXPECT_EQ(all, std::vector<uint8_t>(bytes.begin() + 10, bytes.begin() + 62));
  q.Reset(16);
  EXPECT_EQ(q.Capacity(), 16);
  EXPECT_EQ(q.Size(), 0);
}

TEST(ByteQueue, PrependComesFirst) {
  CByteQueue q(8);
  auto old = Sequence(6, 100);
  q.Append(6, old.data());
  q.Skip(2);
  auto front = Sequence(7, 1);
  q.Prepend(7, front.data());  // 11 bytes: grows past 8
  std::vector<uint8_t> all(11);
  ASSERT_TRUE(q.Read(11, all.data()));
  EXPECT_EQ(all, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 102, 103, 104, 105}));
}

// A reset keeps storage of the size it asks for, with the old bytes in it: none of them may be read
// again, whether the queue was read from or not.
TEST(ByteQueue, AResetQueueHoldsOnlyWhatComesAfter) {
  for (const int skipped : {0, 3}) {
    CByteQueue q(16);
    auto old = Sequence(12, 100);
    q.Append(12, old.data());
    q.Skip(skipped);
    q.Reset(16);
    EXPECT_EQ(q.Capacity(), 16);
    EXPECT_EQ(q.Size(), 0);
    uint8_t out[16] = {};
    EXPECT_FALSE(q.Read(1, out));
    auto fresh = Sequence(4, 1);
    q.Append(4, fresh.data());
    q.Prepend(2, old.data());
    std::vector<uint8_t> all(6);
    ASSERT_TRUE(q.Read(6, all.data()));
    EXPECT_EQ(all, (std::vector<uint8_t>{100, 101, 1, 2, 3, 4})) << "skipped " << skipped;
    EXPECT_EQ(q.Size(), 0);
  }
}

// Prepending reuses the storage: into the read room, by moving the unread bytes up, or by growing
// only when they do not fit. In every case the prepended bytes come first, the unread ones after
// them and bytes appended later last, also after a reset.
TEST(ByteQueue, PrependKeepsTheOrderInEveryRoomCase) {
  struct Case {
    int skipped;
    int front;
    int capacityAfter;
  };
  for (const Case c : {Case{4, 3, 16}, Case{4, 4, 16}, Case{1, 5, 16}, Case{0, 4, 16}, Case{2, 9, 32}}) {
    CByteQueue q(16);
    for (int round = 0; round < 2; ++round) {
      auto old = Sequence(10, 100);
      q.Append(10, old.data());
      q.Skip(c.skipped);
      auto front = Sequence(c.front, 1);
      q.Prepend(c.front, front.data());
      auto tail = Sequence(2, 200);
      q.Append(2, tail.data());
      std::vector<uint8_t> expected = front;
      expected.insert(expected.end(), old.begin() + c.skipped, old.end());
      expected.insert(expected.end(), tail.begin(), tail.end());
      std::vector<uint8_t> all(expected.size());
      ASSERT_TRUE(q.Read(static_cast<int>(all.size()), all.data()));
      EXPECT_EQ(all, expected) << "skipped " << c.skipped << " front " << c.front << " round " << round;
      EXPECT_EQ(q.Size(), 0);
      EXPECT_EQ(q.Capacity(), c.capacityAfter);
      q.Reset(q.Capacity());
    }
  }
}

}  // namespace
