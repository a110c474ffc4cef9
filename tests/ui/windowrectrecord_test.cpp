// The saved layout records checked against the screen the window manager shows (the harness's
// 800 x 600): wholly on it or not, and a class's rule run on it.
#include "ui/windowrectrecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/ui_harness.h"

namespace {

struct ScreenCase {
  const char* name;
  UIRectInfo record;
  bool onScreen;
};

UIRectInfo Rect(int32_t x, int32_t y, int32_t width, int32_t height) {
  UIRectInfo record;
  record.x = x;
  record.y = y;
  record.width = width;
  record.height = height;
  return record;
}

class RecordOnScreenCase : public kestest::UiHarness, public testing::WithParamInterface<ScreenCase> {};

TEST_P(RecordOnScreenCase, AnswersWhetherTheWholeRecordIsOnTheScreen) {
  const ScreenCase& c = GetParam();
  EXPECT_EQ(RecordOnScreen(c.record), c.onScreen);
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(Ui, RecordOnScreenCase,
                         testing::Values(ScreenCase{"TheWholeScreen", Rect(0, 0, 800, 600), true},
                                         ScreenCase{"InTheMiddle", Rect(300, 200, 280, 120), true},
                                         ScreenCase{"OnePixelPastTheRight", Rect(521, 0, 280, 120), false},
                                         ScreenCase{"OnePixelPastTheBottom", Rect(0, 481, 280, 120), false},
                                         ScreenCase{"LeftOfTheScreen", Rect(-1, 0, 280, 120), false},
                                         ScreenCase{"AboveTheScreen", Rect(0, -1, 280, 120), false},
                                         // Sums that would wrap in 32 bits stay off the screen.
                                         ScreenCase{"AWidthThatWouldWrap", Rect(10, 0, kMax, 120), false},
                                         ScreenCase{"AHeightThatWouldWrap", Rect(0, 10, 280, kMax), false}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

class RectRuleOnScreen : public kestest::UiHarness {};

// The clan window's rule: exactly 400 x 317 on the screen, else (0, 34).
TEST_F(RectRuleOnScreen, ARecordThatFitsTheManagersScreenIsKept) {
  UIRectInfo record = Rect(400, 283, 400, 317);
  EXPECT_TRUE(CheckRectRuleOnScreen("UIClanWnd", record));
  EXPECT_EQ(record.x, 400);
  EXPECT_EQ(record.y, 283);
}

TEST_F(RectRuleOnScreen, ARecordPastTheManagersScreenTakesTheDefault) {
  UIRectInfo record = Rect(401, 100, 400, 317);
  EXPECT_FALSE(CheckRectRuleOnScreen("UIClanWnd", record));
  EXPECT_EQ(record.x, 0);
  EXPECT_EQ(record.y, 34);
  EXPECT_EQ(record.width, 400);
  EXPECT_EQ(record.height, 317);
}

TEST(PlaceRecord, SetsThePlaceAndSizeAndKeepsTheRest) {
  UIRectInfo record;
  record.curTab = 2;
  record.orgHeight = 99;
  PlaceRecord(record, 1, 2, 3, 4);
  EXPECT_EQ(record.x, 1);
  EXPECT_EQ(record.y, 2);
  EXPECT_EQ(record.width, 3);
  EXPECT_EQ(record.height, 4);
  EXPECT_EQ(record.curTab, 2);
  EXPECT_EQ(record.orgHeight, 99);
}

}  // namespace
