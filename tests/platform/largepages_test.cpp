#include "platform/largepages.h"

#include <gtest/gtest.h>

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

}  // namespace
