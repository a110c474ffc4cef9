// Snapping: the edge test of two rectangles, the groups of attached frame windows, dragging them
// through the window manager and the stack that follows a change of height.
#include <gtest/gtest.h>

#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/snapmgr.h"
#include "ui/snaprect.h"

namespace {

struct Offset {
  int dx;
  int dy;
  bool operator==(const Offset&) const = default;
};

Offset OffsetOf(SnapRect target, int x, int y, int w, int h) {
  SnapRect moving;
  moving.Set(x, y, w, h);
  Offset o{-99, -99};
  target.GetSnapOffset(moving, o.dx, o.dy);
  return o;
}

SnapRect RectOf(int x, int y, int w, int h) {
  SnapRect r;
  r.Set(x, y, w, h);
  return r;
}

TEST(SnapRect, SetFillsTheFourEdges) {
  const SnapRect r = RectOf(10, 20, 30, 40);
  EXPECT_EQ(r.left.at, 10);
  EXPECT_EQ(r.left.to, 60);
  EXPECT_EQ(r.right.at, 40);
  EXPECT_EQ(r.top.from, 10);
  EXPECT_EQ(r.bottom.at, 60);
  EXPECT_EQ(r.bottom.to, 40);
}

struct SnapCase {
  const char* name;
  int x, y;  // the moving 100 x 100 window, against a 100 x 100 window at 0, 0
  Offset expected;
};

class SnapRectCases : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapRectCases, OffsetTouchesTheTarget) {
  EXPECT_EQ(OffsetOf(RectOf(0, 0, 100, 100), GetParam().x, GetParam().y, 100, 100), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, SnapRectCases,
    ::testing::Values(SnapCase{"TenRight", 110, 0, {-10, 0}}, SnapCase{"ElevenRight", 111, 0, {0, 0}},
                      SnapCase{"TenLeft", -110, 3, {10, -3}}, SnapCase{"TenBelow", 4, 110, {-4, -10}},
                      SnapCase{"ElevenBelow", 4, 111, {0, 0}}, SnapCase{"NoSpanOverlap", 105, 150, {0, 0}}),
    [](const ::testing::TestParamInfo<SnapCase>& info) { return info.param.name; });

TEST(SnapRect, MirroredScreenPullsAWindowOntoItsBorder) {
  SnapRect screen = RectOf(0, 0, 800, 600);
  screen.Mirror();
  EXPECT_EQ(OffsetOf(screen, 695, 200, 100, 100), (Offset{5, 0}));
  EXPECT_EQ(OffsetOf(screen, 689, 200, 100, 100), (Offset{0, 0}));
  EXPECT_EQ(OffsetOf(screen, 7, 495, 100, 100), (Offset{-7, 5}));
}

class SnapGroupTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    context->m_rectTracking = 1;
  }
  void TearDown() override {
    UiHarness::TearDown();
    context->m_rectTracking = 0;
  }
  kestest::FakeFrameWindow* AddFrame(int id, const char* name, int x, int y, int w, int h) {
    auto* window = AddWindow<kestest::FakeFrameWindow>(name, x, y, w, h);
    // Exactly where asked, as a saved layout may place it; snapping is what a move does.
    window->UIWindow::Move(x, y);
    Manager().RememberWindowRect(window);
    window->SetId(id);
    Manager().GetSnapMgr().OnWindowCreated(window, id);
    return window;
  }
  void Drag(int fromX, int fromY, int toX, int toY) {
    MoveTo(fromX, fromY);
    Frame();
    PressLeft();
    Frame();
    MoveTo(toX, toY);
    Frame();
    ReleaseLeft();
    Frame();
  }
  CSnapMgr& Snap() { return Manager().GetSnapMgr(); }
  kestest::ScopedClientContext context;
};

TEST_F(SnapGroupTest, OnlyTheAnchorAndMembersRegister) {
  auto* anchor = AddFrame(0, "basic", 300, 100, 200, 134);
  auto* other = AddFrame(5, "other", 0, 0, 50, 50);
  auto* inventory = AddFrame(8, "inventory", 300, 234, 200, 100);
  EXPECT_TRUE(Snap().IsAnchor(anchor));
  EXPECT_FALSE(Snap().IsRegistered(other));
  EXPECT_TRUE(Snap().IsAttachedToAnchor(inventory));
  EXPECT_TRUE(Snap().AreAttached(inventory, anchor));
  EXPECT_FALSE(Snap().AreAttached(inventory, inventory));
  ASSERT_EQ(Snap().Objects().size(), 2u);
  EXPECT_EQ(Snap().Objects()[0]->m_neighbours[SnapObject::kSideBelow].size(), 1u);

  context->m_rectTracking = 0;
  auto* status = AddFrame(11, "status", 500, 100, 100, 100);
  EXPECT_FALSE(Snap().IsRegistered(status));
}

TEST_F(SnapGroupTest, SidesNeedExactEdgesAndASharedPoint) {
  auto* anchor = AddFrame(0, "basic", 300, 100, 200, 134);
  auto* apart = AddFrame(8, "apart", 300, 235, 200, 100);  // one pixel below
  EXPECT_FALSE(Snap().AreAttached(anchor, apart));
  auto* corner = AddFrame(10, "corner", 500, 234, 100, 100);  // touches the anchor's corner point
  // The corner's left edge x 500 is the anchor's right, their vertical spans share the point 234.
  EXPECT_EQ(Snap().Objects()[0]->GetSide(*Snap().Objects()[2]), SnapObject::kSideRight);
  EXPECT_TRUE(Snap().AreAttached(anchor, corner));
}

TEST_F(SnapGroupTest, DraggingTheAnchorMovesItsGroupAndAMemberMovesAlone) {
  auto* anchor = AddFrame(0, "basic", 300, 100, 200, 134);
  auto* inventory = AddFrame(8, "inventory", 300, 234, 200, 100);
  auto* status = AddFrame(11, "status", 300, 334, 200, 100);  // attached through the inventory
  Drag(350, 150, 387, 173);
  EXPECT_EQ(anchor->GetX(), 337);
  EXPECT_EQ(anchor->GetY(), 123);
  EXPECT_EQ(inventory->GetX(), 337);
  EXPECT_EQ(inventory->GetY(), 257);
  EXPECT_EQ(status->GetY(), 357);
  EXPECT_EQ(Manager().WindowRects().at(status).y, 357);

  // The status window alone, away from every edge.
  Drag(400, 400, 450, 430);
  EXPECT_EQ(status->GetX(), 387);
  EXPECT_EQ(status->GetY(), 387);
  EXPECT_EQ(anchor->GetX(), 337);
  EXPECT_FALSE(Snap().IsAttachedToAnchor(status));
  EXPECT_TRUE(Snap().IsAttachedToAnchor(inventory));
}

TEST_F(SnapGroupTest, AMemberSnapsBackOntoTheAnchorsEdge) {
  AddFrame(0, "basic", 300, 100, 200, 134);
  auto* inventory = AddFrame(8, "inventory", 300, 234, 200, 100);
  Drag(400, 300, 406, 303);
  EXPECT_EQ(inventory->GetX(), 300);
  EXPECT_EQ(inventory->GetY(), 234);
}

TEST_F(SnapGroupTest, TheAnchorSnapsOntoTheRightBorder) {
  auto* anchor = AddFrame(0, "basic", 500, 100, 200, 134);
  Drag(550, 150, 645, 150);
  EXPECT_EQ(anchor->GetX(), 600);
}

TEST_F(SnapGroupTest, UnregisteredWindowsMoveByTheDragAndSnapAsEveryMoveDoes) {
  auto* plain = AddFrame(5, "plain", 500, 100, 200, 134);
  Drag(550, 150, 645, 150);
  EXPECT_EQ(plain->GetX(), 600);  // 595 lies 5 pixels from the right border
  clock.Advance(600);
  Drag(600, 150, 580, 170);
  EXPECT_EQ(plain->GetX(), 580);
  EXPECT_EQ(plain->GetY(), 120);
}

TEST_F(SnapGroupTest, FoldingTheAnchorMovesTheStackBelowUp) {
  auto* anchor = AddFrame(0, "basic", 300, 0, 200, 134);
  auto* inventory = AddFrame(8, "inventory", 300, 134, 200, 100);
  auto* status = AddFrame(11, "status", 300, 234, 200, 100);
  Snap().EndGroupDrag(anchor);  // links the anchor, which registered first
  anchor->Resize(200, 55);
  Snap().OnWindowResized(anchor, 0, 55 - 134, SnapObject::kSideBelow);
  EXPECT_EQ(anchor->GetY(), 0);
  EXPECT_EQ(inventory->GetY(), 55);
  EXPECT_EQ(status->GetY(), 155);
  EXPECT_TRUE(Snap().IsAttachedToAnchor(status));
}

TEST_F(SnapGroupTest, FoldingAboveAStackOnTheBottomMovesTheAnchorAndThoseAboveDown) {
  auto* equipment = AddFrame(10, "equipment", 300, 266, 200, 100);
  auto* anchor = AddFrame(0, "basic", 300, 366, 200, 134);
  auto* inventory = AddFrame(8, "inventory", 300, 500, 200, 100);  // rests on the bottom, 600
  Snap().EndGroupDrag(anchor);
  anchor->Resize(200, 55);
  Snap().OnWindowResized(anchor, 0, 55 - 134, SnapObject::kSideBelow);
  EXPECT_EQ(anchor->GetY(), 445);
  EXPECT_EQ(equipment->GetY(), 345);
  EXPECT_EQ(inventory->GetY(), 500);
  EXPECT_TRUE(Snap().IsAttachedToAnchor(inventory));
}

TEST_F(SnapGroupTest, ClosingTheAnchorLeavesMembersAlone) {
  auto* anchor = AddFrame(0, "basic", 300, 100, 200, 134);
  auto* inventory = AddFrame(8, "inventory", 300, 234, 200, 100);
  Manager().PostDeleteWindow(anchor);
  Frame();
  EXPECT_EQ(Snap().Objects().size(), 1u);
  EXPECT_FALSE(Snap().IsAttachedToAnchor(inventory));
  // A new anchor registers again.
  auto* again = AddFrame(0, "basic", 300, 100, 200, 134);
  Snap().EndGroupDrag(again);
  EXPECT_TRUE(Snap().IsAttachedToAnchor(inventory));
  Snap().Clear();
  EXPECT_TRUE(Snap().Objects().empty());
}

}  // namespace
