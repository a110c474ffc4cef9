// The slot model of the character selection: pages from the slot counts, the remembered slot, the
// keyboard moves across pages, and slot counts from the server that are out of range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "modes/login/selectcharpaging.h"
#include "modes/login/selectcharrequests.h"

namespace {

using Move = SelectCharPaging::Move;

TEST(SelectCharPagingTest, PagesCoverTheUsableSlotsAndTheHighestCharacter) {
  struct Case {
    int32_t normal, premium, billing, highest;
    int32_t pages, slotCount, usable;
  };
  const Case cases[] = {
      {9, 3, 0, -1, 1, 15, 12},   // one page for twelve slots
      {12, 0, 0, 20, 2, 30, 12},  // a character in slot 20 needs a second page
      {15, 0, 0, 14, 1, 15, 15},  // exactly one page
      {0, 0, 0, -1, 1, 15, 0},    // nothing usable still shows a page
      {10, 5, 6, -1, 2, 30, 21},  // billing slots count too
  };
  for (const Case& c : cases) {
    const SelectCharPaging model = SelectCharPaging::Make(c.normal, c.premium, c.billing, c.highest);
    EXPECT_EQ(model.pages, c.pages) << c.normal << "/" << c.premium << "/" << c.billing << "/" << c.highest;
    EXPECT_EQ(model.slotCount, c.slotCount);
    EXPECT_EQ(model.usableCount, c.usable);
    EXPECT_EQ(model.page, 0);
    EXPECT_EQ(model.index, 0);
  }
}

TEST(SelectCharPagingTest, SlotCountsFromTheServerStayInRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Huge counts would wrap when summed and ask for millions of slots; the slot number stays a byte.
  SelectCharPaging model = SelectCharPaging::Make(kMax, kMax, kMax, 255);
  EXPECT_EQ(model.usableCount, SelectCharPaging::kMaxSlots);
  EXPECT_EQ(model.slotCount, SelectCharPaging::kMaxSlots);
  EXPECT_EQ(model.pages, 18);
  // Negative counts are no slots.
  model = SelectCharPaging::Make(-5, -1, std::numeric_limits<int32_t>::min(), -1);
  EXPECT_EQ(model.usableCount, 0);
  EXPECT_EQ(model.pages, 1);
  // A character slot beyond the last page the counts allow is still reached.
  model = SelectCharPaging::Make(3, 0, 0, 255);
  EXPECT_EQ(model.pages, 18);
  EXPECT_GT(model.slotCount, 255);
}

TEST(SelectCharPagingTest, RememberedSlotOnAMissingPageFallsBackToTheFirstPage) {
  SelectCharPaging model = SelectCharPaging::Make(30, 0, 0, -1);
  ASSERT_EQ(model.pages, 2);
  model.Restore(40);  // page 2 does not exist: page 0, the index kept
  EXPECT_EQ(model.page, 0);
  EXPECT_EQ(model.index, 10);
  model.Restore(17);
  EXPECT_EQ(model.page, 1);
  EXPECT_EQ(model.index, 2);
  model.Restore(0xFFFFFFFFu);
  EXPECT_EQ(model.page, 0);
  EXPECT_EQ(model.index, static_cast<int32_t>(0xFFFFFFFFu % 15));
}

struct KeyCase {
  int32_t usable;
  int32_t page;
  int32_t index;
  int message;
  Move move;
  int32_t newIndex;
};

class SelectCharKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SelectCharKeyTest, MovesAcrossPages) {
  const KeyCase& c = GetParam();
  SelectCharPaging model = SelectCharPaging::Make(c.usable, 0, 0, -1);
  model.page = c.page;
  model.index = c.index;
  int32_t newIndex = -1;
  EXPECT_EQ(model.KeyMove(c.message, newIndex), c.move);
  EXPECT_EQ(newIndex, c.newIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SelectCharKeyTest,
    ::testing::Values(KeyCase{30, 0, 12, kWndMsgDown, Move::kPageRight, 2},  // down from 12 of page 0
                      KeyCase{30, 0, 2, kWndMsgDown, Move::kSamePage, 7},
                      KeyCase{9, 0, 5, kWndMsgDown, Move::kNone, 5},          // slot 10 is not usable
                      KeyCase{30, 1, 14, kWndMsgRight, Move::kNone, 14},      // right from 14 of the last page
                      KeyCase{30, 0, 14, kWndMsgRight, Move::kPageRight, 0},  // right from 14 of page 0
                      KeyCase{12, 0, 11, kWndMsgRight, Move::kNone, 11},      // slot 12 is not usable
                      KeyCase{30, 0, 3, kWndMsgUp, Move::kNone, 3},           // up on the first row of page 0
                      KeyCase{30, 1, 3, kWndMsgUp, Move::kPageLeft, 13},
                      KeyCase{30, 1, 8, kWndMsgUp, Move::kSamePage, 3},
                      KeyCase{30, 0, 0, kWndMsgLeft, Move::kSamePage, 0},  // stays on the first slot
                      KeyCase{30, 1, 0, kWndMsgLeft, Move::kPageLeft, 14},
                      KeyCase{30, 1, 6, kWndMsgLeft, Move::kSamePage, 5},
                      KeyCase{30, 1, 6, kWndMsgEnter, Move::kNone, 6}));

TEST(SelectCharRequestsTest, RequestsCarryTheirFieldsLittleEndian) {
  EXPECT_EQ(selectcharreq::ReserveDeletion(0x11223344), (std::vector<uint8_t>{0x27, 0x08, 0x44, 0x33, 0x22, 0x11}));
  EXPECT_EQ(selectcharreq::CancelDeletion(0x0A0B0C0D), (std::vector<uint8_t>{0x2B, 0x08, 0x0D, 0x0C, 0x0B, 0x0A}));
  // The move allowance goes out as its low 16 bits.
  EXPECT_EQ(selectcharreq::MoveCharacter(3, 17, 0x12345),
            (std::vector<uint8_t>{0xD4, 0x08, 0x03, 0x00, 0x11, 0x00, 0x45, 0x23}));
}

}  // namespace
