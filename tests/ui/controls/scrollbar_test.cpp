// Scroll-bar geometry: thumb length, offset, free track, the parts under a point and click-through.
#include "ui/controls/scrollbar.h"

#include <gtest/gtest.h>

#include <memory>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "support/ui_bitmaps.h"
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

// A bar fitted to a content: position asked for, the page, the total, and the range, position and
// answer that follow.
struct FitCase {
  int asked;
  int page;
  int total;
  int range;
  int position;
};
class ScrollBarFit : public testing::TestWithParam<FitCase> {};

TEST_P(ScrollBarFit, RangeIsWhatIsLeftOutAndThePositionStaysWithinIt) {
  const FitCase c = GetParam();
  auto bar = VerticalBar(100, 50, 5, 55);
  bar->SetPos(30);
  EXPECT_EQ(bar->FitToContent(c.asked, c.page, c.total), c.position);
  EXPECT_EQ(bar->GetRange(), c.range);
  EXPECT_EQ(bar->GetPage(), c.page);
  EXPECT_EQ(bar->GetTotal(), c.total);
  EXPECT_EQ(bar->GetPos(), c.position);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarFit,
                         testing::Values(FitCase{3, 5, 12, 7, 3},    // inside the range: kept
                                         FitCase{9, 5, 12, 7, 7},    // past the end: the last page
                                         FitCase{-2, 5, 12, 7, 0},   // before the start: the first row
                                         FitCase{4, 5, 5, 0, 0},     // all shows: nothing to scroll
                                         FitCase{4, 10, 3, 0, 0}));  // less than a page: no range below 0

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

TEST(ScrollBar, SixtyPixelTrackShowingTenOfAThousandGetsAnEightPixelThumb) {
  auto bar = VerticalBar(86, 990, 10, 1000);
  EXPECT_EQ(bar->GetTrackLength(), 60);
  EXPECT_EQ(bar->GetThumbLength(), 8);
}

// A parent that keeps the scroll messages of its bar and answers each with a set amount (or the
// amount asked for).
class ScrollParent : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message >= kWndMsgScrollVertical && message <= kWndMsgScrollRight) {
      messages.emplace_back(message, a1);
      return answer >= 0 ? answer : a1;
    }
    return FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::pair<int, intptr_t>> messages;
  intptr_t answer = -1;
};

class ScrollBarMouse : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    parent = AddWindow<ScrollParent>("parent", 100, 100, 200, 200);
  }
  // A bar 100 px long at (187, 0) of the parent (vertical) or at (0, 187) (horizontal).
  UIScrollBar* AddBar(int orientation, int range, int page, int total) {
    auto* bar = new UIScrollBar();
    if (orientation == UIScrollBar::kVertical) bar->Create(187, 0, orientation, 100);
    else bar->Create(0, 187, orientation, 100);
    bar->SetRange(range, page, total);
    parent->AddChild(bar);
    return bar;
  }
  ScrollParent* parent = nullptr;
};

struct PressCase {
  int orientation;
  int along;  // the press point along the bar
  int message;
  intptr_t a1;
};

class ScrollBarPresses : public ScrollBarMouse, public testing::WithParamInterface<PressCase> {};

TEST_P(ScrollBarPresses, EachPartSendsItsMessage) {
  // Range 4 with 6 of 10 shown: thumb 44 at offset 15 (position 2).
  UIScrollBar* bar = AddBar(GetParam().orientation, 4, 6, 10);
  bar->SetPos(2);
  const bool vertical = GetParam().orientation == UIScrollBar::kVertical;
  Click(vertical ? 293 : 100 + GetParam().along, vertical ? 100 + GetParam().along : 293);
  ASSERT_EQ(parent->messages.size(), 1u);
  EXPECT_EQ(parent->messages[0], (std::pair<int, intptr_t>{GetParam().message, GetParam().a1}));
}

INSTANTIATE_TEST_SUITE_P(Parts, ScrollBarPresses,
                         testing::Values(PressCase{UIScrollBar::kVertical, 5, kWndMsgScrollVertical, -1},
                                         PressCase{UIScrollBar::kVertical, 95, kWndMsgScrollVertical, 1},
                                         PressCase{UIScrollBar::kVertical, 20, kWndMsgScrollUp, 0},
                                         PressCase{UIScrollBar::kVertical, 80, kWndMsgScrollDown, 0},
                                         PressCase{UIScrollBar::kHorizontal, 5, kWndMsgScrollHorizontal, -1},
                                         PressCase{UIScrollBar::kHorizontal, 95, kWndMsgScrollHorizontal, 1},
                                         PressCase{UIScrollBar::kHorizontal, 20, kWndMsgScrollLeft, 0},
                                         PressCase{UIScrollBar::kHorizontal, 80, kWndMsgScrollRight, 0}));

TEST_F(ScrollBarMouse, ADragAsksAgainForTheRowsTheParentRefused) {
  // Range 90 of 100 with 10 shown: thumb 8 over a free track of 66; 4 px of travel ask for 5 rows.
  UIScrollBar* bar = AddBar(UIScrollBar::kVertical, 90, 10, 100);
  MoveTo(293, 115);
  Frame();
  PressLeft();
  Frame();
  ASSERT_EQ(Manager().GetCapture(), bar);
  EXPECT_EQ(bar->m_barState, UIScrollBar::kStateDragging);
  parent->answer = 2;
  MoveTo(293, 119);
  Frame();
  MoveTo(294, 119);  // the same target
  Frame();
  EXPECT_EQ(parent->messages,
            (std::vector<std::pair<int, intptr_t>>{{kWndMsgScrollVertical, 5}, {kWndMsgScrollVertical, 3}}));
  EXPECT_EQ(bar->m_dragSent, 4);
  ReleaseLeft();
  Frame();
  EXPECT_EQ(Manager().GetCapture(), nullptr);
}

TEST_F(ScrollBarMouse, AThumbFillingTheTrackNeverDrags) {
  UIScrollBar* bar = AddBar(UIScrollBar::kVertical, 3, 0, 0);  // no total: the thumb is the track
  MoveTo(293, 150);
  Frame();
  PressLeft();
  Frame();
  EXPECT_EQ(Manager().GetCapture(), bar);
  MoveTo(293, 170);
  Frame();
  EXPECT_TRUE(parent->messages.empty());
}

TEST_F(ScrollBarMouse, AnEmptyBarHandsTheMouseToItsParentAtTheParentsCoordinates) {
  AddBar(UIScrollBar::kVertical, 0, 0, 0);
  MoveTo(290, 150);  // (3, 50) on the bar, (190, 50) in the parent
  Frame();
  PressLeft();
  Frame();
  ReleaseLeft();
  Frame();
  PressLeft();  // within the double-click time
  Frame();
  ReleaseLeft();
  Frame();
  PressRight();
  Frame();
  ReleaseRight();
  Wheel(120);
  Frame();
  for (const char* line : {"parent OnMouseMove 190 50", "parent OnLButtonDown 190 50", "parent OnLButtonUp 190 50",
                           "parent OnLButtonDblClk 190 50", "parent OnRButtonUp 190 50", "parent OnMouseWheel 120"}) {
    EXPECT_TRUE(log.Has(line)) << line;
  }
  EXPECT_FALSE(log.Has("parent OnRButtonDown 190 50"));  // the bar takes the right press itself
  EXPECT_TRUE(parent->messages.empty());
}

TEST_F(ScrollBarMouse, TheWheelAlwaysGoesToTheParent) {
  AddBar(UIScrollBar::kVertical, 5, 1, 6);
  MoveTo(293, 150);
  Frame();
  Wheel(-120);
  Frame();
  EXPECT_TRUE(log.Has("parent OnMouseWheel -120"));
}

TEST_F(ScrollBarMouse, DrawingShowsNothingWithoutARangeAndTheSkinPiecesWithOne) {
  kestest::ScopedUiBitmaps bitmaps(dir.Path());
  bitmaps.Add("scroll0up.bmp", 13, 13, 0x0000AA);
  bitmaps.Add("scroll0down.bmp", 13, 13, 0x0000BB);
  bitmaps.Add("scroll0mid.bmp", 13, 13, 0x0000CC);
  bitmaps.Add("scroll0bar_up.bmp", 13, 4, 0x00AA00);
  bitmaps.Add("scroll0bar_mid.bmp", 13, 4, 0x00BB00);
  bitmaps.Add("scroll0bar_down.bmp", 13, 4, 0x00CC00);
  UIScrollBar* bar = AddBar(UIScrollBar::kVertical, 0, 6, 10);
  auto at = [&](int x, int y) { return bar->GetSurface()->GetPixel(x, y) & 0xFFFFFF; };
  bar->OnDraw();
  for (int y = 0; y < 100; y += 9) EXPECT_EQ(at(6, y), 0xFF00FFu) << y;
  bar->SetRange(4, 6, 10);  // thumb 44 at offset 0
  bar->OnDraw();
  EXPECT_EQ(at(6, 0), 0xFF00FFu);
  EXPECT_EQ(at(6, 1), 0x0000AAu);
  EXPECT_EQ(at(6, 13), 0x00AA00u);  // the thumb's top
  EXPECT_EQ(at(6, 20), 0x00BB00u);  // its middle, every 4 pixels
  EXPECT_EQ(at(6, 54), 0x00CC00u);  // its bottom at 13 + 44 - 4
  EXPECT_EQ(at(6, 60), 0x0000CCu);  // the track
  EXPECT_EQ(at(6, 87), 0x0000BBu);  // the down arrow at 100 - 13 - 1
  EXPECT_EQ(at(6, 86), 0x0000BBu);
}

TEST(ScrollBar3, ItsThumbMayGoBelowEightPixelsFromItsFirstDrawingOn) {
  UIScrollBar3 bar;
  bar.Create(0, 0, UIScrollBar::kVertical, 100);
  bar.SetRange(95, 5, 100);
  EXPECT_EQ(bar.GetThumbLength(), 8);
  bar.OnDraw();
  EXPECT_EQ(bar.GetThumbLength(), 4);  // 82 x 5 / 100
}

TEST(ScrollBar, ResizeKeepsTheThicknessAcrossTheBar) {
  UIScrollBar bar;
  bar.Create(0, 0, UIScrollBar::kVertical, 100);
  bar.Resize(40, 150);
  EXPECT_EQ(bar.GetWidth(), 13);
  EXPECT_EQ(bar.GetHeight(), 150);
  UIScrollBar across;
  across.Create(0, 0, UIScrollBar::kHorizontal, 100);
  across.Resize(70, 30);
  EXPECT_EQ(across.GetWidth(), 70);
  EXPECT_EQ(across.GetHeight(), 13);
}

}  // namespace
