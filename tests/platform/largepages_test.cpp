#include "platform/largepages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

class ZeroedBufferTest : public testing::TestWithParam<size_t> {};

bool AllZero(const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (p[i] != 0) return false;
  }
  return true;
}

// Every size, on either side of the heap/mapping thresholds, comes zeroed and writable to its last
// byte, also when it takes the memory of a written block freed just before.
TEST_P(ZeroedBufferTest, ComesZeroedEvenWhereWrittenMemoryWasFreed) {
  const size_t bytes = GetParam();
  for (int round = 0; round < 3; ++round) {
    auto* p = static_cast<uint8_t*>(plat::AllocateZeroedBuffer(bytes));
    ASSERT_NE(p, nullptr);
    const size_t usable = bytes ? bytes : 1;
    EXPECT_TRUE(AllZero(p, usable)) << "round " << round;
    std::memset(p, 0xA5, usable);
    plat::FreeZeroedBuffer(p, bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZeroedBufferTest,
                         testing::Values(size_t{0}, size_t{1}, plat::kZeroedMapFrom - 1, plat::kZeroedMapFrom,
                                         size_t{256} << 10, plat::kLargeBufferMapFrom - 1, plat::kLargeBufferMapFrom,
                                         (size_t{3} << 20) + 5));

// A mapped block that went is kept for the next block of its length (a window's surface made
// again): the same memory, zeroed again to its last byte; a block of another length gets its own.
TEST(ZeroedBuffer, AMappedBlockIsKeptForTheNextOfItsLengthAndZeroedAgain) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  for (const size_t bytes : {plat::kZeroedMapFrom, plat::kZeroedMapFrom + 3, plat::kLargeBufferMapFrom - 1}) {
    auto* first = static_cast<uint8_t*>(plat::AllocateZeroedBuffer(bytes));
    ASSERT_NE(first, nullptr);
    std::memset(first, 0x5A, bytes);
    plat::FreeZeroedBuffer(first, bytes);
    auto* again = static_cast<uint8_t*>(plat::AllocateZeroedBuffer(bytes));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, first) << bytes;
    EXPECT_TRUE(AllZero(again, bytes)) << bytes;
    // Written to its last byte once more, then a block a page longer: not this one.
    std::memset(again, 0x5A, bytes);
    plat::FreeZeroedBuffer(again, bytes);
    auto* longer = static_cast<uint8_t*>(plat::AllocateZeroedBuffer(bytes + page));
    ASSERT_NE(longer, nullptr);
    EXPECT_NE(longer, again) << bytes;
    EXPECT_TRUE(AllZero(longer, bytes + page)) << bytes;
    plat::FreeZeroedBuffer(longer, bytes + page);
  }
}

TEST(ZeroedBuffer, OwnsZerosAndMovesWithoutCopying) {
  for (const size_t bytes : {size_t{5}, plat::kZeroedMapFrom + 3, plat::kLargeBufferMapFrom + 7}) {
    plat::ZeroedBuffer buffer(bytes);
    ASSERT_EQ(buffer.size(), bytes);
    EXPECT_TRUE(AllZero(buffer.data(), buffer.size()));
    buffer.data()[0] = 1;
    buffer.data()[bytes - 1] = 2;
    uint8_t* const block = buffer.data();
    plat::ZeroedBuffer moved(std::move(buffer));
    EXPECT_EQ(moved.data(), block);
    EXPECT_EQ(buffer.data(), nullptr);  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_EQ(buffer.size(), 0u);
    plat::ZeroedBuffer other(16);
    other = std::move(moved);  // frees other's own block
    EXPECT_EQ(other.data()[0], 1);
    EXPECT_EQ(other.data()[bytes - 1], 2);
  }
}

// How many of the small pages in [from, from + bytes) of a mapping are backed by memory.
size_t ResidentPages(const uint8_t* from, size_t bytes) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> resident((bytes + page - 1) / page);
  if (mincore(const_cast<uint8_t*>(from), bytes, resident.data()) != 0) return SIZE_MAX;
  size_t count = 0;
  for (unsigned char r : resident) count += r & 1;
  return count;
}

// A large block holds what was written into it: no huge page reaches past its size or past the
// part its first use fills, where a whole huge page would be backed for the few bytes written in it.
TEST(LargeTable, TakesNoMemoryPastWhatItsHugePagesCover) {
  constexpr size_t kMiB = size_t{1} << 20;
  struct Case {
    size_t bytes;
    size_t hugeUpTo;
    size_t written;
  };
  for (const Case c : {Case{3 * kMiB, SIZE_MAX, 3 * kMiB}, Case{4 * kMiB, 2 * kMiB + 4096, 2 * kMiB + kMiB / 2}}) {
    auto* p = static_cast<uint8_t*>(plat::AllocateLargeTable(c.bytes, plat::kLargeTableMapFrom, c.hugeUpTo));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % (2 * kMiB), 0u) << "the block starts on a huge page";
    std::memset(p, 0x5A, c.written);
    const size_t tail = 3 * kMiB;  // a whole huge page would end at 4 MB
    if (c.bytes > tail) {
      EXPECT_EQ(ResidentPages(p + tail, c.bytes - tail), 0u) << c.bytes;
    }
    EXPECT_EQ(p[c.written - 1], 0x5A);
    plat::FreeLargeTable(p, c.bytes, plat::kLargeTableMapFrom);
  }
}

}  // namespace
