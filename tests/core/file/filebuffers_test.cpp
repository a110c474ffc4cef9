#include "core/file/filebuffers.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

bool TailIsZero(const uint8_t* buffer, uint32_t size) {
  for (int i = 0; i < 8; ++i) {
    if (buffer[size + i] != 0) return false;
  }
  return true;
}

// A freed buffer is kept and serves a later file whose size lies in its size class; a file much
// smaller than a kept buffer gets one of its own. Every buffer ends in 8 zero bytes.
TEST(FileBuffers, KeptBuffersServeLaterFilesOfTheirSizeClass) {
  CFileBuffers buffers;
  uint8_t* large = buffers.Allocate(400000);
  ASSERT_NE(large, nullptr);
  EXPECT_TRUE(TailIsZero(large, 400000));
  std::memset(large, 0xAB, 400000 + 8);
  buffers.Free(large);
  uint8_t* again = buffers.Allocate(300000);
  EXPECT_EQ(again, large);  // 300,000 and 400,000 bytes share the class of 512 KiB
  EXPECT_TRUE(TailIsZero(again, 300000));
  uint8_t* small = buffers.Allocate(100000);
  EXPECT_NE(small, again);
  EXPECT_TRUE(TailIsZero(small, 100000));
  buffers.Free(again);
  uint8_t* grown = buffers.Allocate(500000);
  EXPECT_EQ(grown, large);
  EXPECT_TRUE(TailIsZero(grown, 500000));
  buffers.Free(grown);
  buffers.Free(small);
}

}  // namespace
