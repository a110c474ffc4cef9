#include "ui/uiwindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "3dlib/dc.h"
#include "3dlib/dcholder.h"
#include "support/platform_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/balloontext.h"
#include "windows/shop/cashshopwnd.h"

namespace {

using kestest::FakeWindow;
using kestest::WindowLog;

// A window placed at (x, y) with that size and a surface.
std::unique_ptr<UIWindow> Placed(int x, int y, int w, int h) {
  auto window = std::make_unique<UIWindow>();
  window->Create(w, h);
  window->Move(x, y);
  return window;
}

UIWindow* AddPlaced(UIWindow& parent, int x, int y, int w, int h) {
  UIWindow* child = Placed(x, y, w, h).release();
  parent.AddChild(child);
  return child;
}

struct EdgeCase {
  int x, y;
  bool inside;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class HitEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(HitEdges, RightAndBottomEdgesAreOutside) {
  auto window = Placed(10, 20, 30, 40);
  const EdgeCase& c = GetParam();
  EXPECT_EQ(window->HitTest(c.x, c.y) == window.get(), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Points, HitEdges,
                         testing::Values(EdgeCase{10, 20, true}, EdgeCase{39, 59, true}, EdgeCase{40, 30, false},
                                         EdgeCase{20, 60, false}, EdgeCase{9, 30, false}, EdgeCase{20, 19, false}));

TEST(WindowHitTest, LaterOverlappingSiblingWinsAndPointsAreParentRelative) {
  auto parent = Placed(100, 100, 50, 50);
  UIWindow* first = AddPlaced(*parent, 0, 0, 20, 20);
  UIWindow* second = AddPlaced(*parent, 10, 10, 20, 20);
  EXPECT_EQ(parent->HitTest(115, 115), second);
  EXPECT_EQ(parent->HitTest(105, 105), first);
  EXPECT_EQ(parent->HitTest(135, 135), parent.get());
}

struct VisibilityCase {
  int visible;
  bool pickable;
  bool childHit;  // whether the point on the child finds the child
};
void PrintTo(const VisibilityCase& c, std::ostream* os) {
  *os << "visible " << c.visible << (c.pickable ? ", pickable" : ", not pickable");
}

class HitVisibility : public testing::TestWithParam<VisibilityCase> {};

TEST_P(HitVisibility, HiddenOrUnpickableWindowsHideTheirSubtree) {
  const VisibilityCase& c = GetParam();
  WindowLog log;
  auto root = Placed(0, 0, 100, 100);
  auto* middle = new FakeWindow("middle", &log);
  middle->Create(50, 50);
  middle->Move(10, 10);
  middle->pickable = c.pickable;
  middle->SetShow(c.visible);
  root->AddChild(middle);
  UIWindow* leaf = AddPlaced(*middle, 5, 5, 10, 10);
  UIWindow* hit = root->HitTest(20, 20);
  EXPECT_EQ(hit == leaf, c.childHit);
  if (!c.childHit) {
    EXPECT_EQ(hit, root.get());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HitVisibility,
                         testing::Values(VisibilityCase{1, true, true}, VisibilityCase{0, true, false},
                                         VisibilityCase{1, false, false}, VisibilityCase{2, true, true}));

TEST(WindowSerial, CountsUpAcrossClassesFromOne) {
  ASSERT_EQ(UIWindow::NextSerial(), 1) << "every test starts as a fresh process";
  UIWindow plain;
  UICashShopWnd shop;
  UITransBalloonText balloon;
  EXPECT_EQ(plain.GetSerial(), 1);
  EXPECT_EQ(shop.GetSerial(), 2);
  EXPECT_EQ(balloon.GetSerial(), 3);
}

TEST(WindowDefaults, MembersStartAsTheWindowSystemExpects) {
  UIWindow window(UIWindow::kTextureMode);
  EXPECT_EQ(window.GetId(), 545);
  EXPECT_EQ(window.m_layer, 4);
  EXPECT_EQ(window.m_targetAlpha, 255u);
  EXPECT_EQ(window.m_curAlpha, 255u);
  EXPECT_TRUE(window.IsDirty());
  EXPECT_EQ(window.GetShow(), 1);
  EXPECT_EQ(window.GetRenderMode(), UIWindow::kTextureMode);
  EXPECT_EQ(window.GetSurface(), nullptr);
  window.Create(4, 3);
  ASSERT_NE(window.GetSurface(), nullptr);
  EXPECT_EQ(window.GetSurface()->GetPixel(3, 2), UIWindow::kColorKey);
}

class Fade : public kestest::PlatformTest {};

TEST_F(Fade, StepGrowsWithTimeAndStopsAtTheTarget) {
  struct Case {
    uint32_t current, target, elapsedMs, expected;
  } cases[] = {
      {255, 128, 320, 0xEBFFFFFF},     // step 20, down
      {128, 255, 320, 0x94FFFFFF},     // step 20, up
      {255, 128, 5320, 0x80FFFFFF},    // never past the target
      {128, 255, 100000, 0xFFFFFFFF},  // nor above it
      {200, 200, 320, 0xC8FFFFFF},     // at the target
      {255, 128, 15, 0xFFFFFFFF},      // less than 16 ms: no step yet
  };
  for (const Case& c : cases) {
    UIWindow window;
    window.m_curAlpha = c.current;
    window.FadeTo(c.target);
    clock.Advance(c.elapsedMs);
    EXPECT_EQ(window.GetBlendColor(), c.expected) << c.current << " -> " << c.target << " after " << c.elapsedMs;
  }
}

TEST_F(Fade, EveryCallAppliesTheWholeStepAgain) {
  UIWindow window;
  window.FadeTo(128);
  clock.Advance(320);
  EXPECT_EQ(window.GetBlendColor(), 0xEBFFFFFFu);
  EXPECT_EQ(window.GetBlendColor(), 0xD7FFFFFFu);
  clock.Advance(5000);
  EXPECT_EQ(window.GetBlendColor(), 0x80FFFFFFu);
}

// Records the messages that reach it.
class MessageSink : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    got.push_back({sender, message, a1, a2, a3, a4});
    return 77;
  }
  struct Got {
    UIWindow* sender;
    int message;
    intptr_t a1, a2, a3, a4;
  };
  std::vector<Got> got;
};

TEST(WindowMessages, EnterAndEscGoUpWithZeroValues) {
  MessageSink parent;
  auto* control = new UIWindow();
  parent.AddChild(control);
  for (int message : {0, 1}) {
    parent.got.clear();
    EXPECT_EQ(control->HandleMessage(nullptr, message, 5, 6, 7, 8), 0);
    ASSERT_EQ(parent.got.size(), 1u);
    EXPECT_EQ(parent.got[0].sender, control);
    EXPECT_EQ(parent.got[0].message, message);
    EXPECT_EQ(parent.got[0].a1 | parent.got[0].a2 | parent.got[0].a3 | parent.got[0].a4, 0);
  }
  parent.got.clear();
  EXPECT_EQ(control->HandleMessage(nullptr, 2, 5, 6, 7, 8), 0);
  EXPECT_TRUE(parent.got.empty());
  UIWindow orphan;
  EXPECT_EQ(orphan.HandleMessage(nullptr, 0, 5, 6, 7, 8), 0);
}

TEST(WindowInvalidate, ClimbsOnlyThroughTextureModeParents) {
  UIWindow top(UIWindow::kSurfaceMode);
  auto* textured = new UIWindow(UIWindow::kTextureMode);
  auto* control = new UIWindow();
  top.AddChild(textured);
  textured->AddChild(control);
  top.Render(false);  // every window drawn and clean
  ASSERT_FALSE(top.IsDirty());
  ASSERT_FALSE(textured->IsDirty());
  ASSERT_FALSE(control->IsDirty());
  control->Invalidate();
  EXPECT_TRUE(control->IsDirty());
  EXPECT_TRUE(textured->IsDirty());
  EXPECT_FALSE(top.IsDirty());
}

TEST(WindowTree, RemovingWithoutDeletionKeepsTheChildAndItsParentMember) {
  WindowLog log;
  UIWindow parent;
  auto* child = new FakeWindow("child", &log);
  parent.AddChild(child);
  parent.RemoveChild(child, false);
  EXPECT_TRUE(parent.GetChildren().empty());
  EXPECT_EQ(child->GetParent(), &parent);
  EXPECT_TRUE(log.lines.empty());
  parent.RemoveChild(child, true);  // not listed any more: still deleted
  EXPECT_TRUE(log.Has("child Destroyed"));
}

TEST(WindowTree, GlobalPositionAndAncestry) {
  auto root = Placed(100, 50, 200, 200);
  UIWindow* middle = AddPlaced(*root, 10, 20, 100, 100);
  UIWindow* leaf = AddPlaced(*middle, 3, 4, 10, 10);
  int x = 0, y = 0;
  leaf->GetGlobalPos(x, y);
  EXPECT_EQ(x, 113);
  EXPECT_EQ(y, 74);
  EXPECT_EQ(leaf->GetRootWindow(), root.get());
  EXPECT_TRUE(leaf->IsDescendantOf(root.get()));
  EXPECT_FALSE(leaf->IsDescendantOf(leaf));
  EXPECT_TRUE(root->IsInSubtree(leaf));
  EXPECT_TRUE(root->IsInSubtree(root.get()));
  EXPECT_FALSE(middle->IsInSubtree(root.get()));
  EXPECT_FALSE(root->IsInSubtree(nullptr));
  EXPECT_EQ(root->FindChildBySerial(middle->GetSerial()), middle);
  EXPECT_EQ(root->FindChildBySerial(leaf->GetSerial()), nullptr);  // direct children only
}

TEST(WindowTree, FocusWalkStopsAtTheEnds) {
  WindowLog log;
  UIWindow parent;
  FakeWindow* fields[4];
  for (int i = 0; i < 4; ++i) {
    fields[i] = new FakeWindow("f" + std::to_string(i), &log);
    fields[i]->canFocus = i != 2;
    parent.AddChild(fields[i]);
  }
  EXPECT_EQ(parent.FindNextFocusableChild(fields[1]), fields[3]);
  EXPECT_EQ(parent.FindNextFocusableChild(fields[3]), nullptr);
  EXPECT_EQ(parent.FindPrevFocusableChild(fields[3]), fields[1]);
  EXPECT_EQ(parent.FindPrevFocusableChild(fields[0]), nullptr);
  EXPECT_EQ(parent.FindNextFocusableChild(fields[2]), nullptr);  // not focusable itself
}

TEST(WindowTree, InvalidateTreeSkipsHiddenSubtreesAndResetStateReachesAll) {
  UIWindow top;
  auto* shown = new UIWindow();
  auto* hidden = new UIWindow();
  auto* underHidden = new UIWindow();
  top.AddChild(shown);
  top.AddChild(hidden);
  hidden->AddChild(underHidden);
  hidden->SetShow(0);
  top.Render(false);
  hidden->Render(false);
  ASSERT_FALSE(underHidden->IsDirty());
  top.InvalidateTree();
  EXPECT_TRUE(shown->IsDirty());
  EXPECT_FALSE(hidden->IsDirty());
  underHidden->SetState(3);
  top.ResetStateTree();
  EXPECT_EQ(underHidden->GetState(), 0);
  EXPECT_TRUE(underHidden->IsDirty());
}

}  // namespace

namespace {

class HarnessText : public kestest::UiHarness {};

TEST_F(HarnessText, TextIsMeasuredWithFixedMetricsOfOneAndTwoByteCharacters) {
  FakeWindow* window = AddWindow("text", 0, 0, 100, 20);
  CDCHolder holder(window->GetSurface());
  holder.SelectFont(0, 12, false);
  SIZE size{};
  // "ab" and one two-byte character of the client's code page.
  holder.GetTextExtentEscaped("ab\xB0\xA1", 4, size);
  EXPECT_EQ(size.cx, 24);
  EXPECT_EQ(size.cy, 12);
}

}  // namespace
