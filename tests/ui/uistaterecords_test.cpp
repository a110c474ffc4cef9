// A window's state block: built from records, read back record by record between its base tag and
// its end tag, with payloads cut to the fields they fill and records that run past the bytes left
// unread.
#include "ui/uistaterecords.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Seen = std::vector<std::pair<uint16_t, Bytes>>;

constexpr uint16_t kBase = 21600;

Seen Read(const Bytes& block, bool* accepted = nullptr) {
  Seen seen;
  const bool ok = ReadWindowStateBlock(block, kBase, [&](uint16_t tag, std::span<const uint8_t> payload) {
    seen.emplace_back(tag, Bytes(payload.begin(), payload.end()));
  });
  if (accepted) *accepted = ok;
  return seen;
}

Bytes Block(const UIStateRecords& records) { return JoinStateRecords(records); }

TEST(StateBlock, RecordsBetweenBaseAndEndReachTheWindowInOrder) {
  UIStateRecords records;
  AddStateRecord(records, kBase);
  AddStateInt32(records, kBase + 2, 0x01020304);
  AddStateText(records, kBase + 3, "abc");
  AddStateRecord(records, kBase + 9);  // a tag the window does not know: handed on, skipped by it
  AddStateRecord(records, kBase + 1);
  AddStateText(records, kBase + 2, "after the end");
  bool accepted = false;
  const Seen seen = Read(Block(records), &accepted);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(seen, (Seen{{kBase + 2, {4, 3, 2, 1}}, {kBase + 3, {'a', 'b', 'c'}}, {kBase + 9, {}}}));
}

// The block of a window that keeps no data: its two markers, twelve bytes, read as a whole block.
TEST(StateBlock, AnEmptyBlockIsItsTwoMarkers) {
  const Bytes block = Block(EmptyStateBlock(kBase, kBase + 1));
  EXPECT_EQ(block, (Bytes{0x60, 0x54, 0, 0, 0, 0, 0x61, 0x54, 0, 0, 0, 0}));
  bool accepted = false;
  EXPECT_TRUE(Read(block, &accepted).empty());
  EXPECT_TRUE(accepted);
}

TEST(StateBlock, ABlockOfAnotherBaseLeavesTheWindowAlone) {
  UIStateRecords records;
  AddStateRecord(records, kBase + 2);
  AddStateRecord(records, kBase);
  AddStateRecord(records, kBase + 1);
  bool accepted = true;
  EXPECT_TRUE(Read(Block(records), &accepted).empty());
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(Read(Bytes{0x60, 0x54, 0, 0}, &accepted).empty());  // the base tag, its header cut short
  EXPECT_FALSE(accepted);
}

TEST(StateBlock, ARecordRunningPastTheBytesIsNotRead) {
  UIStateRecords records;
  AddStateRecord(records, kBase);
  AddStateText(records, kBase + 2, "ok");
  AddStateText(records, kBase + 3, "cut");
  Bytes block = Block(records);
  block.pop_back();
  EXPECT_EQ(Read(block), (Seen{{kBase + 2, {'o', 'k'}}}));
  // A length that no block could hold.
  Bytes huge = Block({{kBase, {}}});
  const Bytes header = {0x62, 0x54, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2};
  huge.insert(huge.end(), header.begin(), header.end());
  EXPECT_TRUE(Read(huge).empty());
}

TEST(StateBlock, ABlockWithoutEndEndsWithItsBytes) {
  UIStateRecords records;
  AddStateRecord(records, kBase);
  AddStateInt32(records, kBase + 4, 7);
  const Bytes block = Block(records);
  EXPECT_EQ(Read(block).size(), 1u);
  EXPECT_EQ(ReadStateBlock(block, kBase, kBase + 1, [](uint16_t, auto) {}), static_cast<int64_t>(block.size()));
}

struct IntCase {
  Bytes payload;
  int32_t current;
  int32_t result;
};

TEST(StatePayload, NumbersTakeWhatFitsTheirField) {
  const IntCase cases[] = {
      {{4, 3, 2, 1}, 0, 0x01020304},     {{4, 3, 2, 1, 9, 9, 9}, 0, 0x01020304},  // cut to the field
      {{0xAA}, 0x11223344, 0x112233AA},                                           // only the first byte replaced
      {{}, 0x11223344, 0x11223344},                                               // nothing to take
      {{0xFF, 0xFF, 0xFF, 0xFF}, 0, -1},
  };
  for (const IntCase& c : cases) EXPECT_EQ(StatePayloadInt32(c.payload, c.current), c.result);

  int32_t rect[4] = {1, 2, 3, 4};
  Bytes twenty(20, 0);
  twenty[0] = 10;
  twenty[16] = 99;  // beyond the four fields
  StatePayloadInt32s(twenty, rect);
  EXPECT_EQ(std::vector<int32_t>(rect, rect + 4), (std::vector<int32_t>{10, 0, 0, 0}));
  int32_t partial[4] = {1, 2, 3, 4};
  StatePayloadInt32s(Bytes{5, 0, 0, 0, 6}, partial);
  EXPECT_EQ(std::vector<int32_t>(partial, partial + 4), (std::vector<int32_t>{5, 6, 3, 4}));
}

TEST(StatePayload, TextsEndAtTheirFirstZeroAndAt259Bytes) {
  EXPECT_EQ(StatePayloadText(Bytes{'a', 'b', 0, 'c'}), "ab");
  EXPECT_EQ(StatePayloadText(Bytes{}), "");
  const Bytes long300(300, 'x');
  EXPECT_EQ(StatePayloadText(long300), std::string(259, 'x'));
}

}  // namespace
