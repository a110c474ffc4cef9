// The stillness rule of the end-to-end walks (tests/support/screen_stillness.h): a change inside
// the part that moves by itself does not count, every other change does, and a look of another
// size differs everywhere; a watched part counts only the changes inside it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/screen_stillness.h"

namespace {

using kestest::MovingBox;

constexpr int kWidth = 8, kHeight = 6;

struct StillCase {
  const char* name;
  std::vector<std::pair<int, int>> changed;  // pixels (x, y) the second look changes
  std::optional<MovingBox> moving;
  size_t counted;
  size_t inside;  // counted when the box is the part watched
};

class ScreenStillness : public ::testing::TestWithParam<StillCase> {};

TEST_P(ScreenStillness, CountsChangesOutsideTheMovingPart) {
  const StillCase& c = GetParam();
  const std::vector<uint32_t> before(kWidth * kHeight, 0x203040);
  std::vector<uint32_t> after = before;
  for (auto [x, y] : c.changed) after[static_cast<size_t>(y) * kWidth + x] ^= 0xFFFFFF;
  EXPECT_EQ(kestest::DifferingPixels(before, after, kWidth, c.moving), c.counted);
  EXPECT_EQ(kestest::DifferingPixels(after, before, kWidth, c.moving), c.counted);
  const MovingBox watched = c.moving.value_or(MovingBox{0, 0, kWidth, kHeight});
  EXPECT_EQ(kestest::DifferingPixelsInside(before, after, kWidth, watched), c.inside);
  EXPECT_EQ(kestest::DifferingPixelsInside(after, before, kWidth, watched), c.inside);
}

// The box covers x 2..4 and y 1..3; its right and bottom edges lie outside it.
const MovingBox kBox{2, 1, 5, 4};

INSTANTIATE_TEST_SUITE_P(Looks, ScreenStillness,
                         ::testing::Values(StillCase{"Unchanged", {}, kBox, 0, 0},
                                           StillCase{"InsideTheBox", {{2, 1}, {4, 3}, {3, 2}}, kBox, 0, 3},
                                           StillCase{"WithoutABox", {{2, 1}, {4, 3}, {3, 2}}, std::nullopt, 3, 3},
                                           StillCase{"PastTheRightAndBottomEdges", {{5, 1}, {2, 4}}, kBox, 2, 0},
                                           StillCase{"BeforeTheLeftAndTopEdges", {{1, 1}, {2, 0}}, kBox, 2, 0},
                                           StillCase{"SameColumnOtherRow", {{3, 5}, {3, 2}}, kBox, 1, 1},
                                           StillCase{"SameRowOtherColumn", {{7, 2}, {0, 2}, {3, 2}}, kBox, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenStillnessSizes, ALookOfAnotherSizeDiffersEverywhere) {
  const std::vector<uint32_t> screen(kWidth * kHeight, 0);
  const std::vector<uint32_t> none;
  EXPECT_EQ(kestest::DifferingPixels(screen, none, kWidth, kBox), screen.size());
  EXPECT_EQ(kestest::DifferingPixels(none, screen, kWidth, kBox), screen.size());
  // Inside a watched part: every pixel of the part, the part cut to the screen.
  EXPECT_EQ(kestest::DifferingPixelsInside(screen, none, kWidth, kBox), 9u);
  EXPECT_EQ(kestest::DifferingPixelsInside(none, screen, kWidth, MovingBox{6, 4, 12, 12}), 4u);
  EXPECT_EQ(kestest::PixelsInside(MovingBox{-3, -3, 2, 1}, kWidth, kHeight), 2u);
  EXPECT_EQ(kestest::PixelsInside(MovingBox{9, 0, 12, 3}, kWidth, kHeight), 0u);
}

}  // namespace
