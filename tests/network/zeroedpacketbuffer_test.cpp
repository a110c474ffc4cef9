#include "network/zeroedpacketbuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kBufferBytes = 64;

struct Pass {
  std::vector<size_t> packetLengths;  // each written from the buffer's start, as the pass reads them
  bool failedRead = false;            // a read that wrote the whole buffer and noted no length
};

// Runs the passes on the buffer and on a plain one filled with zeros before each pass: the two must
// hold the same bytes at the start of every pass.
void ExpectSameAsPlainFill(const std::vector<Pass>& passes) {
  ZeroedPacketBuffer<kBufferBytes> buffer;
  std::array<uint8_t, kBufferBytes> plain{};
  uint8_t value = 1;
  for (const Pass& pass : passes) {
    buffer.Clear();
    plain.fill(0);
    ASSERT_EQ(0, std::memcmp(buffer.Data(), plain.data(), kBufferBytes));
    for (size_t length : pass.packetLengths) {
      std::memset(buffer.Data(), value, length);
      std::memset(plain.data(), value, length);
      buffer.NoteWritten(length);
      ++value;
    }
    if (pass.failedRead) {
      std::memset(buffer.Data(), value, kBufferBytes);
      buffer.NoteAllWritten();
    }
  }
  buffer.Clear();
  plain.fill(0);
  EXPECT_EQ(0, std::memcmp(buffer.Data(), plain.data(), kBufferBytes));
}

TEST(ZeroedPacketBuffer, EveryPassStartsAsAFillOfTheWholeBufferLeavesIt) {
  const std::vector<std::vector<Pass>> cases = {
      {},
      {{{}}, {{}}},
      {{{2}}},
      {{{10, 4, 30}}, {{6}}, {{}}},
      {{{kBufferBytes}}, {{2}}},
      {{{3}, true}, {{5}}},
      {{{8, 40}}, {{}, true}, {{12}}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameAsPlainFill(cases[i]);
  }
}

TEST(ZeroedPacketBuffer, AClearAfterALongPacketZeroesItsWholeLength) {
  ZeroedPacketBuffer<kBufferBytes> buffer;
  std::memset(buffer.Data(), 0xAB, kBufferBytes);
  buffer.NoteWritten(kBufferBytes);
  buffer.NoteWritten(4);  // a shorter packet later in the pass leaves the longer one's bytes behind
  buffer.Clear();
  for (size_t i = 0; i < kBufferBytes; ++i) EXPECT_EQ(buffer.Data()[i], 0) << i;
}

}  // namespace
