// The fixed-length request writer: fields land little-endian one after another from the id on,
// what no field writes stays zero, a text keeps to its field, and a field past the end is left out.
#include "modes/game/requests/requestbytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(RequestBytes, FieldsFollowTheIdInOrderAndTheRestStaysZero) {
  const std::array<uint8_t, 12> bytes =
      requests::RequestBytes<12>(0x0A0B).U8(0x01).U16(0x0302).U32(0x07060504).Text("xy", 3).Bytes();
  EXPECT_EQ(bytes, (std::array<uint8_t, 12>{0x0B, 0x0A, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 'x', 'y', 0}));
}

TEST(RequestBytes, ATextLongerThanItsFieldIsCutToIt) {
  const std::array<uint8_t, 7> bytes = requests::RequestBytes<7>(0x0001).Text("abcdefg", 3).U16(0x0302).Bytes();
  EXPECT_EQ(bytes, (std::array<uint8_t, 7>{0x01, 0x00, 'a', 'b', 'c', 0x02, 0x03}));
}

TEST(RequestBytes, AFieldPastTheEndIsLeftOutAndSoIsEveryOneAfterIt) {
  const uint8_t raw[] = {9, 9, 9};
  const std::array<uint8_t, 5> bytes = requests::RequestBytes<5>(0x0201).U16(0x0403).Raw(raw, 3).U8(7).Bytes();
  EXPECT_EQ(bytes, (std::array<uint8_t, 5>{0x01, 0x02, 0x03, 0x04, 0x00}));
  const std::array<uint8_t, 4> skipped = requests::RequestBytes<4>(0x0201).Skip(9).U8(7).Bytes();
  EXPECT_EQ(skipped, (std::array<uint8_t, 4>{0x01, 0x02, 0x00, 0x00}));
}

}  // namespace
