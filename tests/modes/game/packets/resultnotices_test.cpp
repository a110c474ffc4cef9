// The result tables' lookup: the row of a code, none for a code outside the table, and a code
// read unsigned never taken for a negative row.
#include "modes/game/packets/resultnotices.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr ResultNotice kRows[] = {{0, 54, 0xFFFF00}, {3, 221, 0xFF}, {-1, 3043, 0xFF}, {9, 1940}};

TEST(ResultNoticesTest, FindsTheRowOfACodeAndNoneOutsideTheTable) {
  const struct {
    int64_t result;
    int message;  // 0: no row
    uint32_t colour;
  } cases[] = {
      {0, 54, 0xFFFF00}, {3, 221, 0xFF}, {-1, 3043, 0xFF},   {9, 1940, 0},
      {1, 0, 0},         {10, 0, 0},     {0xFFFFFFFF, 0, 0},  // the unsigned form of -1
      {0xFFFF, 0, 0},                                         // nor its 16-bit form
  };
  for (const auto& c : cases) {
    const ResultNotice* row = FindResultNotice(kRows, c.result);
    if (c.message == 0) {
      EXPECT_EQ(row, nullptr) << c.result;
      continue;
    }
    ASSERT_NE(row, nullptr) << c.result;
    EXPECT_EQ(row->message, c.message) << c.result;
    EXPECT_EQ(row->colour, c.colour) << c.result;
  }
  EXPECT_EQ(FindResultNotice({}, 0), nullptr);
}

}  // namespace
