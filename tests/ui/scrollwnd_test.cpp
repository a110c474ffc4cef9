// The scroll container window: which bars its content needs, scrolling by messages and the wheel,
// and how content children are cut at its edges when it renders.
#include "ui/scrollwnd.h"

#include <gtest/gtest.h>

#include <memory>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/scrollbar.h"

namespace {

// Content that paints column c of its surface with red c (0x00BBGGRR 0x0000cc, on the surface
// 0xFFcc0000), so a copy shows its source.
class ColumnWindow : public UIWindow {
 public:
  ColumnWindow(int width, int height) { Resize(width, height); }
  void OnDraw() override {
    for (int c = 0; c < m_w; ++c) FillRect(c, 0, 1, m_h, 0xFF000000u | static_cast<uint32_t>(c));
  }
};

UIWindow* Content(int x, int y, int width, int height) {
  auto* child = new ColumnWindow(width, height);
  child->Move(x, y);
  return child;
}

struct ExtentCase {
  int contentWidth;
  int contentHeight;
  bool horizontal;
  bool vertical;
  int viewWidth;
  int viewHeight;
  int verticalRange;
};

class ScrollWndExtent : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(ScrollWndExtent, BarsAppearOnlyForContentThatDoesNotFit) {
  const ExtentCase& c = GetParam();
  UIScrollWnd wnd(150, 204);
  wnd.AddChild(Content(0, 0, c.contentWidth, c.contentHeight));
  EXPECT_EQ(wnd.IsHorizontalBarShown(), c.horizontal);
  EXPECT_EQ(wnd.IsVerticalBarShown(), c.vertical);
  EXPECT_EQ(wnd.GetHorizontalBar()->GetShow(), c.horizontal ? 1 : 0);
  EXPECT_EQ(wnd.GetVerticalBar()->GetShow(), c.vertical ? 1 : 0);
  EXPECT_EQ(wnd.GetViewWidth(), c.viewWidth);
  EXPECT_EQ(wnd.GetViewHeight(), c.viewHeight);
  if (c.vertical) {
    EXPECT_EQ(wnd.GetVerticalBar()->GetRange(), c.verticalRange);
    EXPECT_EQ(wnd.GetVerticalBar()->GetHeight(), c.viewHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Contents, ScrollWndExtent,
                         ::testing::Values(ExtentCase{130, 300, false, true, 137, 204, 96},
                                           ExtentCase{148, 300, true, true, 137, 191, 109},
                                           ExtentCase{150, 204, false, false, 150, 204, 0},
                                           ExtentCase{400, 100, true, false, 150, 191, 0}));

TEST(ScrollWnd, BarsStayTheLastChildrenAndContentKeepsItsPosition) {
  UIScrollWnd wnd(150, 204);
  UIWindow* first = Content(5, 7, 20, 20);
  UIWindow* second = Content(40, 250, 20, 20);
  wnd.AddChild(first);
  wnd.AddChild(second);
  const auto& children = wnd.GetChildren();
  ASSERT_EQ(children.size(), 4u);
  auto it = children.begin();
  EXPECT_EQ(*it++, first);
  EXPECT_EQ(*it++, second);
  EXPECT_EQ(*it++, wnd.GetHorizontalBar());
  EXPECT_EQ(*it++, wnd.GetVerticalBar());
  EXPECT_EQ(wnd.GetContentPositions().at(second).y, 250);
  EXPECT_EQ(wnd.GetContentHeight(), 270);
  wnd.MoveChild(second, 40, 100);
  EXPECT_FALSE(wnd.IsVerticalBarShown());
  wnd.MoveChild(second, 40, 300);
  EXPECT_EQ(wnd.GetContentHeight(), 320);
}

TEST(ScrollWnd, ScrollMessagesStopAtTheEndsAndAnswerTheDistanceMoved) {
  UIScrollWnd wnd(150, 204);
  wnd.AddChild(Content(0, 0, 148, 300));
  EXPECT_EQ(wnd.HandleMessage(nullptr, kWndMsgScrollUp, 0, 0, 0, 0), 0);
  EXPECT_EQ(wnd.GetVerticalOffset(), 0);
  EXPECT_EQ(wnd.HandleMessage(nullptr, kWndMsgScrollVertical, 1000, 0, 0, 0), 109);
  EXPECT_EQ(wnd.GetVerticalOffset(), 109);
  EXPECT_EQ(wnd.GetVerticalBar()->GetPos(), 109);
  EXPECT_EQ(wnd.HandleMessage(nullptr, kWndMsgScrollDown, 0, 0, 0, 0), 0);
  EXPECT_EQ(wnd.HandleMessage(nullptr, kWndMsgScrollUp, 0, 0, 0, 0), -1);
  EXPECT_EQ(wnd.HandleMessage(nullptr, kWndMsgScrollRight, 0, 0, 0, 0), 1);
  EXPECT_EQ(wnd.HandleMessage(nullptr, kWndMsgScrollHorizontal, 50, 0, 0, 0), 10);
  EXPECT_EQ(wnd.GetHorizontalBar()->GetPos(), 11);
  EXPECT_EQ(wnd.HandleMessage(nullptr, kWndMsgScrollLeft, 0, 0, 0, 0), -1);
  // Other messages are the window's default.
  EXPECT_EQ(wnd.HandleMessage(nullptr, kWndMsgCommand, 1, 0, 0, 0), 0);
}

TEST(ScrollWnd, TheWheelScrollsThreePixelsOnlyWhileTheVerticalBarIsShown) {
  UIScrollWnd wnd(150, 204);
  UIWindow* content = Content(0, 0, 130, 300);
  wnd.AddChild(content);
  wnd.OnMouseWheel(-120);
  EXPECT_EQ(wnd.GetVerticalOffset(), 3);
  wnd.OnMouseWheel(-120);
  wnd.OnMouseWheel(120);
  EXPECT_EQ(wnd.GetVerticalOffset(), 3);
  // Hidden content shrinks the extent: the bar goes and the offset with it.
  content->SetShow(0);
  wnd.RecomputeExtent();
  EXPECT_FALSE(wnd.IsVerticalBarShown());
  EXPECT_EQ(wnd.GetVerticalOffset(), 0);
  EXPECT_EQ(wnd.GetContentHeight(), 204);
  wnd.OnMouseWheel(-120);
  EXPECT_EQ(wnd.GetVerticalOffset(), 0);
}

TEST(ScrollWnd, RenderCutsContentAtTheEdgesAndCopiesItOpaquely) {
  UIWindow parent;
  parent.Resize(200, 200);
  auto* wnd = new UIScrollWnd(100, 100);
  parent.AddChild(wnd);
  UIWindow* left = Content(-20, 0, 50, 10);  // partly left of the window
  UIWindow* far = Content(0, 150, 10, 10);   // below the view until scrolled
  wnd->AddChild(left);
  wnd->AddChild(far);
  EXPECT_TRUE(wnd->Render(true));
  const CDCBitmap* surface = wnd->GetSurface();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->GetPixel(0, 5), 0xFF140000u);  // column 20 of the child
  EXPECT_EQ(surface->GetPixel(29, 5), 0xFF310000u);
  EXPECT_EQ(surface->GetPixel(30, 5), UIWindow::kColorKey);
  // Column 0 of a child is black with full alpha, not the colour key, so opaque copying shows it.
  EXPECT_EQ(far->GetY(), 150);
  // Content reaches 160 in a view of 100: the offset stops at 60.
  EXPECT_EQ(wnd->HandleMessage(nullptr, kWndMsgScrollVertical, 80, 0, 0, 0), 60);
  wnd->Render(false);
  EXPECT_EQ(far->GetY(), 90);
  EXPECT_EQ(surface->GetPixel(0, 95), 0xFF000000u);
}

TEST(ScrollWnd, ClearContentLeavesNoBarsAndNothingToRecompute) {
  UIScrollWnd wnd(150, 204);
  wnd.AddChild(Content(0, 0, 148, 300));
  wnd.HandleMessage(nullptr, kWndMsgScrollVertical, 20, 0, 0, 0);
  wnd.ClearContent();
  EXPECT_TRUE(wnd.GetChildren().empty());
  EXPECT_EQ(wnd.GetHorizontalBar(), nullptr);
  EXPECT_EQ(wnd.GetVerticalOffset(), 0);
  EXPECT_TRUE(wnd.GetContentPositions().empty());
  wnd.AddChild(Content(0, 0, 10, 10));
  EXPECT_EQ(wnd.GetChildren().size(), 1u);
  EXPECT_EQ(wnd.GetContentHeight(), 300);  // not recomputed without bars
}

TEST(ScrollWnd, DeleteScrollBarsKeepsTheContent) {
  UIScrollWnd wnd(150, 204);
  UIWindow* content = Content(0, 0, 10, 10);
  wnd.AddChild(content);
  wnd.DeleteScrollBars();
  ASSERT_EQ(wnd.GetChildren().size(), 1u);
  EXPECT_EQ(wnd.GetChildren().front(), content);
  UIWindow* kept = Content(0, 0, 10, 10);
  wnd.AddChild(kept);
  wnd.RemoveChild(kept, false);
  EXPECT_EQ(wnd.GetContentPositions().count(kept), 1u);  // kept without both bars
  delete kept;
  // A deleted child never stays among the positions that the next render moves.
  wnd.RemoveChild(content, true);
  EXPECT_EQ(wnd.GetContentPositions().count(content), 0u);
}

}  // namespace
