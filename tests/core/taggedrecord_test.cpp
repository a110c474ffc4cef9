// Tagged records: {u16 tag, u32 length, payload}, little-endian.
#include "core/taggedrecord.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(TaggedRecord, MarkersAndPayloads) {
  Bytes out{1, 2, 3};
  const uint8_t ignored = 0x55;
  EXPECT_EQ(MakeTaggedRecord(out, 20000, &ignored, 0), (Bytes{0x20, 0x4E, 0, 0, 0, 0}));

  const uint8_t payload[] = {0xAB, 0xCD, 0xEF};
  EXPECT_EQ(MakeTaggedRecord(out, 0x1234, payload, 3), (Bytes{0x34, 0x12, 3, 0, 0, 0, 0xAB, 0xCD, 0xEF}));

  // No data for a stated length: the record still holds that many bytes.
  EXPECT_EQ(MakeTaggedRecord(out, 1, nullptr, 2), (Bytes{1, 0, 2, 0, 0, 0, 0, 0}));
}

TEST(TaggedRecord, BuildNestsAWholeVectorEvenIntoItself) {
  Bytes inner;
  MakeTaggedRecord(inner, 7, "ab", 2);
  Bytes outer;
  BuildTaggedRecord(outer, 300, inner);
  EXPECT_EQ(outer, (Bytes{0x2C, 0x01, 8, 0, 0, 0, 7, 0, 2, 0, 0, 0, 'a', 'b'}));

  Bytes self{9, 8};
  BuildTaggedRecord(self, 2, self);
  EXPECT_EQ(self, (Bytes{2, 0, 2, 0, 0, 0, 9, 8}));
}

}  // namespace
