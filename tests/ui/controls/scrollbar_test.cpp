// Scroll-bar geometry: thumb length, offset, free track, the parts under a point and click-through.
#include "ui/controls/scrollbar.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/ui_harness.h"

namespace {

using kestest::FakeWindow;

std::unique_ptr<UIScrollBar> VerticalBar(int length, int range, int page, int total) {
  auto bar = std::make_unique<UIScrollBar>();
  bar->Create(0, 0, UIScrollBar::kVertical, length);
  bar->SetRange(range, page, total);
  return bar;
}

TEST(ScrollBar, ShortThumbIsRaisedToEightPixelsWhileTheFlagIsSet) {
  auto bar = VerticalBar(100, 95, 5, 100);
  EXPECT_EQ(bar->GetTrackLength(), 74);
  EXPECT_EQ(bar->GetThumbLength(), 8);
  bar->m_minThumb = 0;
  EXPECT_EQ(bar->GetThumbLength(), 3);
}

TEST(ScrollBar, WithoutATotalTheThumbFillsTheTrack) {
  auto bar = VerticalBar(100, 0, 0, 0);
  EXPECT_EQ(bar->GetThumbLength(), 74);
  EXPECT_EQ(bar->GetFreeTrack(), 0);
}

TEST(ScrollBar, ThumbOffsetFollowsThePositionOverTheFreeTrack) {
  auto bar = VerticalBar(100, 4, 6, 10);  // thumb 74 * 6 / 10 = 44, free track 30
  EXPECT_EQ(bar->GetThumbLength(), 44);
  EXPECT_EQ(bar->GetFreeTrack(), 30);
  bar->SetPos(2);
  EXPECT_EQ(bar->GetThumbOffset(), 15);
  bar->SetPos(4);
  EXPECT_EQ(bar->GetThumbOffset(), 30);
}

TEST(ScrollBar, SetRangeLowersThePositionAndSetPosStoresAsGiven) {
  auto bar = VerticalBar(100, 10, 5, 15);
  bar->SetPos(8);
  bar->SetRange(4, 5, 9);
  EXPECT_EQ(bar->GetPos(), 4);
  EXPECT_EQ(bar->GetPage(), 5);
  EXPECT_EQ(bar->GetTotal(), 9);
  bar->SetPos(40);  // not clamped
  EXPECT_EQ(bar->GetPos(), 40);
}

struct PartCase {
  int y;
  int part;
};
class ScrollBarParts : public testing::TestWithParam<PartCase> {};

TEST_P(ScrollBarParts, PointsAlongAVerticalBarNameTheirPart) {
  // 100 long, thumb 44 at offset 15 (position 2 of 4): track before 13..27, thumb 28..71.
  auto bar = VerticalBar(100, 4, 6, 10);
  bar->SetPos(2);
  EXPECT_EQ(bar->HitTestPart(5, GetParam().y), GetParam().part);
}

INSTANTIATE_TEST_SUITE_P(Parts, ScrollBarParts,
                         testing::Values(PartCase{0, 0}, PartCase{12, 0}, PartCase{13, 1}, PartCase{27, 1},
                                         PartCase{28, 2}, PartCase{71, 2}, PartCase{72, 3}, PartCase{86, 3},
                                         PartCase{87, 4}, PartCase{99, 4}, PartCase{100, -1}, PartCase{-1, -1}));

TEST(ScrollBar, RangeZeroAnswersNoPartAnywhere) {
  auto bar = VerticalBar(100, 0, 6, 6);
  for (int y : {0, 20, 50, 99}) EXPECT_EQ(bar->HitTestPart(5, y), UIScrollBar::kPartNone) << y;
}

TEST(ScrollBar, OtherOrientationMakesASquareBarWithoutParts) {
  UIScrollBar bar;
  bar.Create(3, 4, 2, 40);
  EXPECT_EQ(bar.GetWidth(), 40);
  EXPECT_EQ(bar.GetHeight(), 40);
  bar.SetRange(3, 1, 4);
  EXPECT_EQ(bar.HitTestPart(5, 5), UIScrollBar::kPartNone);
  UIScrollBar ex;
  ex.CreateEx(0, 0, 40, 2, 7, 7);
  EXPECT_EQ(ex.GetWidth(), 0);
  EXPECT_EQ(ex.GetHeight(), 0);
}

TEST(ScrollBar, CreateSizesByOrientationAndCreateExTakesItsSizes) {
  UIScrollBar horizontal;
  horizontal.Create(0, 0, UIScrollBar::kHorizontal, 120);
  EXPECT_EQ(horizontal.GetWidth(), 120);
  EXPECT_EQ(horizontal.GetHeight(), 13);
  UIScrollBar custom;
  custom.CreateEx(2, 3, 90, UIScrollBar::kVertical, 7, 7);
  EXPECT_EQ(custom.GetWidth(), 7);
  EXPECT_EQ(custom.GetHeight(), 90);
  EXPECT_EQ(custom.GetTrackLength(), 76);
  EXPECT_EQ(custom.GetX(), 2);
  EXPECT_EQ(custom.GetY(), 3);
}

TEST(ScrollBar, VariantsChangeOnlyTheirSizes) {
  EXPECT_EQ(UIScrollBar2().GetArrowLength(), 10);
  EXPECT_EQ(UIScrollBar3().GetArrowLength(), 9);
  UIScrollBar4 flat;
  flat.Create(0, 0, UIScrollBar::kHorizontal, 100);
  EXPECT_EQ(flat.GetHeight(), 6);
  flat.SetRange(10, 1, 100);
  EXPECT_EQ(flat.GetThumbLength(), 12);
  EXPECT_EQ(flat.GetFreeTrack(), 88);
}

TEST(ScrollBar, CustomBitmapsNeverSetStayAbsent) {
  UIScrollBar_Custom bar;
  bar.CreateEx(0, 0, 60, UIScrollBar::kVertical, 7, 7);
  bar.SetArrowBitmaps("missing_up.bmp", nullptr);
  EXPECT_EQ(bar.GetBitmapName(UIScrollBar_Custom::kFirstArrow), "missing_up.bmp");
  EXPECT_EQ(bar.GetBitmap(UIScrollBar_Custom::kFirstArrow), nullptr);
  EXPECT_EQ(bar.GetBitmap(UIScrollBar_Custom::kTrackTop), nullptr);
}

class ScrollBarClicks : public kestest::UiHarness {};

TEST_F(ScrollBarClicks, BarWithNothingToScrollIsClickThroughAsItsParent) {
  FakeWindow* parent = AddWindow("parent", 0, 0, 100, 100);
  auto* bar = new UIScrollBar();
  bar->Create(87, 0, UIScrollBar::kVertical, 100);
  parent->AddChild(bar);
  parent->clickThrough = true;
  EXPECT_TRUE(bar->IsClickThrough());
  parent->clickThrough = false;
  EXPECT_FALSE(bar->IsClickThrough());
  parent->clickThrough = true;
  bar->SetRange(3, 5, 8);
  EXPECT_FALSE(bar->IsClickThrough());
  UIScrollBar orphan;
  EXPECT_FALSE(orphan.IsClickThrough());
}

}  // namespace
