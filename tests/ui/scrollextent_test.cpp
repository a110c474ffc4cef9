// The scroll container's extent rules.
#include "ui/scrollextent.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollExtent, TallContentNeedsTheVerticalBarOnly) {
  const ScrollExtent e = ComputeScrollExtent(150, 204, 130, 300);
  EXPECT_TRUE(e.verticalShown);
  EXPECT_FALSE(e.horizontalShown);
  EXPECT_EQ(e.viewWidth, 137);
  EXPECT_EQ(e.viewHeight, 204);
  EXPECT_EQ(e.contentWidth, 137);
  EXPECT_EQ(e.contentHeight, 300);
  EXPECT_EQ(e.VerticalRange(), 96);
}

TEST(ScrollExtent, TheVerticalBarCanBringTheHorizontalOne) {
  const ScrollExtent e = ComputeScrollExtent(150, 204, 148, 300);
  EXPECT_TRUE(e.verticalShown);
  EXPECT_TRUE(e.horizontalShown);
  EXPECT_EQ(e.viewWidth, 137);
  EXPECT_EQ(e.viewHeight, 191);
  EXPECT_EQ(e.HorizontalRange(), 11);
  const ScrollExtent fits = ComputeScrollExtent(150, 204, 150, 204);
  EXPECT_FALSE(fits.verticalShown || fits.horizontalShown);
}

TEST(ScrollExtent, StepsStopAtTheEndsAndAnswerTheDistanceMoved) {
  int offset = 0;
  EXPECT_EQ(ScrollOffsetBy(offset, 1000, 300, 204), 96);
  EXPECT_EQ(offset, 96);
  EXPECT_EQ(ScrollOffsetBy(offset, 1, 300, 204), 0);
  offset = 0;
  EXPECT_EQ(ScrollOffsetBy(offset, -1, 300, 204), 0);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(ScrollOffsetBy(offset, 3, 300, 204), 3);
}

}  // namespace
