// The stillness rule of the end-to-end walks (tests/support/screen_stillness.h): a change inside
// the part that moves by itself does not count, every other change does, and a look of another
// size differs everywhere; a watched part counts only the changes inside it. And the rule by which
// a window has drawn over the picture behind it, which the walks wait for before a screen counts as
// the window's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
  size_t inside;     // counted when the box is the part watched
  MovingBox spread;  // where the changes lie inside the part watched (empty: none)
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
  EXPECT_EQ(kestest::DifferingBox(before, after, kWidth, watched), c.spread);
  EXPECT_EQ(kestest::DifferingBox(after, before, kWidth, watched), c.spread);
}

// The box covers x 2..4 and y 1..3; its right and bottom edges lie outside it.
const MovingBox kBox{2, 1, 5, 4};

INSTANTIATE_TEST_SUITE_P(
    Looks, ScreenStillness,
    ::testing::Values(StillCase{"Unchanged", {}, kBox, 0, 0, {}},
                      StillCase{"InsideTheBox", {{2, 1}, {4, 3}, {3, 2}}, kBox, 0, 3, kBox},
                      StillCase{"WithoutABox", {{2, 1}, {4, 3}, {3, 2}}, std::nullopt, 3, 3, {2, 1, 5, 4}},
                      StillCase{"OneCorner", {{7, 5}}, std::nullopt, 1, 1, {7, 5, 8, 6}},
                      StillCase{"PastTheRightAndBottomEdges", {{5, 1}, {2, 4}}, kBox, 2, 0, {}},
                      StillCase{"BeforeTheLeftAndTopEdges", {{1, 1}, {2, 0}}, kBox, 2, 0, {}},
                      StillCase{"SameColumnOtherRow", {{3, 5}, {3, 2}}, kBox, 1, 1, {3, 2, 4, 3}},
                      StillCase{"SameRowOtherColumn", {{7, 2}, {0, 2}, {3, 2}}, kBox, 2, 1, {3, 2, 4, 3}}),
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
  EXPECT_EQ(kestest::DifferingBox(screen, none, kWidth), MovingBox{});
}

// A focused look: what moves by itself is blanked, and a rule that keeps some pixels marks each
// pixel of the watched box by whether it counts; everything else stays as it was.
bool FocusIsRed(uint32_t p) { return p == 0xFF0000; }

struct FocusCase {
  const char* name;
  std::optional<MovingBox> watched, leftOut;
  bool redOnly;
};

class FocusedLook : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FocusedLook, BlanksWhatMovesAndMarksWhatCounts) {
  const FocusCase& c = GetParam();
  std::vector<uint32_t> screen(kWidth * kHeight);
  for (size_t i = 0; i < screen.size(); ++i) screen[i] = i % 3 == 0 ? 0xFF0000 : 0x102030 + static_cast<uint32_t>(i);
  const std::vector<uint32_t> look =
      kestest::FocusedLook(screen, kWidth, c.watched, c.leftOut, c.redOnly ? FocusIsRed : nullptr);
  ASSERT_EQ(look.size(), screen.size());
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const size_t i = static_cast<size_t>(y) * kWidth + x;
      uint32_t expected = screen[i];
      if (c.redOnly && c.watched && c.watched->Holds(x, y)) expected = screen[i] == 0xFF0000 ? 1 : 0;
      if (c.leftOut && c.leftOut->Holds(x, y)) expected = 0;
      EXPECT_EQ(look[i], expected) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FocusedLook,
    ::testing::Values(FocusCase{"NoRule", std::nullopt, std::nullopt, false},
                      FocusCase{"TheMovingPartBlanked", kBox, MovingBox{3, 2, 4, 3}, false},
                      FocusCase{"AMovingPartOutsideTheWatchedOne", kBox, MovingBox{6, 4, 8, 6}, false},
                      FocusCase{"OnlyRedCountsInsideTheWatchedBox", kBox, std::nullopt, true},
                      FocusCase{"ARuleWithoutABoxKeepsTheScreen", std::nullopt, std::nullopt, true},
                      FocusCase{"BothTogether", kBox, MovingBox{2, 1, 3, 2}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FocusedLookSizes, AMovingPartPastTheScreenIsCutToIt) {
  const std::vector<uint32_t> screen(kWidth * kHeight, 0x405060);
  const std::vector<uint32_t> look =
      kestest::FocusedLook(screen, kWidth, std::nullopt, MovingBox{6, 4, 20, 20}, nullptr);
  EXPECT_EQ(std::count(look.begin(), look.end(), 0u), 4);
}

// A screen of the walks' size; the window's rectangle and the boxes painted over the picture
// behind, each pixel moved by the step in every channel.
constexpr int kDrawnScreenW = 1024, kDrawnScreenH = 768;
// The wait box of the login screens, centred on the screen.
constexpr int kDrawnWaitBoxW = 280, kDrawnWaitBoxH = 120;
constexpr MovingBox kDrawnWaitBox{(kDrawnScreenW - kDrawnWaitBoxW) / 2, (kDrawnScreenH - kDrawnWaitBoxH) / 2,
                                  (kDrawnScreenW + kDrawnWaitBoxW) / 2, (kDrawnScreenH + kDrawnWaitBoxH) / 2};
constexpr MovingBox kDrawnWholeScreen{0, 0, kDrawnScreenW, kDrawnScreenH};
constexpr MovingBox kDrawnCorner{kDrawnScreenW - 48, 0, kDrawnScreenW, 48};
constexpr MovingBox kDrawnNothing{0, 0, 0, 0};

struct DrawnCase {
  const char* name;
  MovingBox window;
  std::vector<MovingBox> painted;
  int step;  // added to each channel of the painted pixels
  MovingBox leftOut;
  bool windowDrawn;
};

int64_t DrawnArea(const MovingBox& b) {
  const int64_t w = std::clamp(b.right, 0, kDrawnScreenW) - std::clamp(b.left, 0, kDrawnScreenW);
  const int64_t h = std::clamp(b.bottom, 0, kDrawnScreenH) - std::clamp(b.top, 0, kDrawnScreenH);
  return std::max<int64_t>(w, 0) * std::max<int64_t>(h, 0);
}

MovingBox DrawnOverlap(const MovingBox& a, const MovingBox& b) {
  return MovingBox{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
}

class WindowDrawnOver : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(WindowDrawnOver, CountsThePixelsThatDifferFromThePictureBehind) {
  const DrawnCase& c = GetParam();
  const std::vector<uint32_t> behind(static_cast<size_t>(kDrawnScreenW) * kDrawnScreenH, 0x405060);
  std::vector<uint32_t> screen = behind;
  const uint32_t step = static_cast<uint32_t>(c.step) * 0x010101;
  for (const MovingBox& box : c.painted) {
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, kDrawnScreenH); ++y) {
      for (int x = std::max(box.left, 0); x < std::min(box.right, kDrawnScreenW); ++x) {
        screen[static_cast<size_t>(y) * kDrawnScreenW + x] = behind[static_cast<size_t>(y) * kDrawnScreenW + x] + step;
      }
    }
  }
  const kestest::DrawnOver over =
      kestest::CountDrawnOver(screen, behind, kDrawnScreenW, kDrawnScreenH, c.window, c.leftOut);
  // The painted boxes do not overlap each other; the left-out box lies inside the screen.
  const bool differs = c.step > kestest::DrawnOver::kChannelTolerance;
  int64_t inside = DrawnArea(c.window) - DrawnArea(DrawnOverlap(c.window, c.leftOut)), drawn = 0, astray = 0;
  for (const MovingBox& box : c.painted) {
    const int64_t in =
        DrawnArea(DrawnOverlap(box, c.window)) - DrawnArea(DrawnOverlap(DrawnOverlap(box, c.window), c.leftOut));
    const int64_t all = DrawnArea(box) - DrawnArea(DrawnOverlap(box, c.leftOut));
    drawn += differs ? in : 0;
    astray += differs ? all - in : 0;
  }
  EXPECT_EQ(over.inside, static_cast<size_t>(inside));
  EXPECT_EQ(over.outside, static_cast<size_t>(DrawnArea(kDrawnWholeScreen) - DrawnArea(c.leftOut) - inside));
  EXPECT_EQ(over.drawn, static_cast<size_t>(drawn));
  EXPECT_EQ(over.astray, static_cast<size_t>(astray));
  EXPECT_EQ(over.WindowDrawn(), c.windowDrawn);
}

const MovingBox kDrawnDialog{377, 400, 657, 600};

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowDrawnOver,
    ::testing::Values(
        DrawnCase{"TheWindowOverItsRectangle", kDrawnDialog, {kDrawnDialog}, 40, kDrawnCorner, true},
        DrawnCase{"AWaitBoxIsNotAWholeScreenWindow", kDrawnWholeScreen, {kDrawnWaitBox}, 40, kDrawnCorner, false},
        DrawnCase{"AWholeScreenWindowDrawn", kDrawnWholeScreen, {{0, 0, kDrawnScreenW, 600}}, 40, kDrawnCorner, true},
        DrawnCase{"NothingDrawn", kDrawnDialog, {}, 40, kDrawnCorner, false},
        DrawnCase{"DrawnOutsideTheWindowOnly", kDrawnDialog, {{0, 0, 300, 300}}, 40, kDrawnCorner, false},
        DrawnCase{"WithinTheToleranceLooksTheSame",
                  kDrawnDialog,
                  {kDrawnDialog},
                  kestest::DrawnOver::kChannelTolerance,
                  kDrawnCorner,
                  false},
        DrawnCase{"OnePastTheTolerance",
                  kDrawnDialog,
                  {kDrawnDialog},
                  kestest::DrawnOver::kChannelTolerance + 1,
                  kDrawnCorner,
                  true},
        DrawnCase{"ARectanglePastTheScreenCountsOnItsPart",
                  {900, 700, 1200, 900},
                  {{900, 700, 1024, 768}},
                  40,
                  kDrawnNothing,
                  true},
        DrawnCase{"TheCornerIsLeftOut", {900, 0, 1024, 100}, {kDrawnCorner}, 40, kDrawnCorner, false},
        DrawnCase{"AWindowOffTheScreenNeverDrew", {1100, 800, 1200, 900}, {kDrawnDialog}, 40, kDrawnCorner, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowDrawnOverSizes, ALookOfAnotherSizeCountsNothing) {
  const std::vector<uint32_t> screen(static_cast<size_t>(kDrawnScreenW) * kDrawnScreenH, 0);
  const kestest::DrawnOver over =
      kestest::CountDrawnOver(screen, {}, kDrawnScreenW, kDrawnScreenH, kDrawnWholeScreen, kDrawnNothing);
  EXPECT_EQ(over.inside + over.outside, 0u);
  EXPECT_FALSE(over.WindowDrawn());
}

}  // namespace
