// The framed window through the window manager's routing: dragging with its fade and snapping,
// placement that snaps to the screen edges, Enter and Esc as its own commands, item links.
#include "ui/uiframewnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/windowids.h"

namespace {

using kestest::FakeFrameWindow;
using kestest::FakeWindow;

struct FrameMessage {
  int message;
  intptr_t a1, a2;
  bool operator==(const FrameMessage&) const = default;
};

// A framed window that keeps the messages that reach it.
class RecordingFrame : public FakeFrameWindow {
 public:
  using FakeFrameWindow::FakeFrameWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back({message, a1, a2});
    return FakeFrameWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<FrameMessage> messages;
};

// A plain window that keeps the messages that reach it (the parent of a framed child, the item
// windows), but for the set-up its creation by id sends.
class FrameRecordingWindow : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message != kWndMsgSetUp) messages.push_back({message, a1, a2});
    return FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<FrameMessage> messages;
};

class FrameWindow : public kestest::UiHarness {
 protected:
  void Drag(int fromX, int fromY, int toX, int toY) {
    MoveTo(fromX, fromY);
    Frame();
    PressLeft();
    Frame();
    MoveTo(toX, toY);
    Frame();
  }
  kestest::ScopedClientContext context;
};

struct PlaceCase {
  int x, y;        // where Move puts a 100 x 80 window
  int endX, endY;  // where it stands after
};

class FramePlacement : public FrameWindow, public testing::WithParamInterface<PlaceCase> {};

TEST_P(FramePlacement, MoveSnapsToTheScreenEdgesWithinTenPixels) {
  auto* frame = AddWindow<FakeFrameWindow>("frame", 300, 300, 100, 80);
  frame->Move(GetParam().x, GetParam().y);
  EXPECT_EQ(frame->GetX(), GetParam().endX);
  EXPECT_EQ(frame->GetY(), GetParam().endY);
}

INSTANTIATE_TEST_SUITE_P(Edges, FramePlacement,
                         testing::Values(PlaceCase{6, 300, 0, 300},      // 6 px from the left
                                         PlaceCase{300, 6, 300, 0},      // from the top
                                         PlaceCase{694, 300, 700, 300},  // 6 px from the right
                                         PlaceCase{300, 514, 300, 520},  // 6 px from the bottom
                                         PlaceCase{-4, -3, 0, 0},        // over the corner
                                         PlaceCase{11, 300, 11, 300},    // beyond the distance
                                         PlaceCase{200, 200, 200, 200}));

TEST_F(FrameWindow, ADragMovesTheWindowHalfTransparentAndReleaseRestoresIt) {
  auto* frame = AddWindow<FakeFrameWindow>("frame", 300, 200, 100, 80);
  Drag(310, 210, 320, 215);
  EXPECT_EQ(Manager().GetCapture(), frame);
  EXPECT_EQ(frame->GetX(), 310);
  EXPECT_EQ(frame->GetY(), 205);
  EXPECT_EQ(frame->m_targetAlpha, UIFrameWnd::kDragAlpha);
  clock.Advance(100);
  ReleaseLeft();
  Frame();
  EXPECT_EQ(Manager().GetCapture(), nullptr);
  EXPECT_EQ(frame->m_targetAlpha, UIFrameWnd::kOpaqueAlpha);
  EXPECT_EQ(frame->m_fadeStartTime, clock.Milliseconds() - kFrameMs);
  EXPECT_EQ(Manager().m_lastTouchedId, -1);
  // The position of the last step stands.
  EXPECT_EQ(frame->GetX(), 310);
}

TEST_F(FrameWindow, ADragEndingNearAnEdgeSnapsFlush) {
  auto* frame = AddWindow<FakeFrameWindow>("frame", 100, 200, 100, 80);
  Drag(150, 250, 54, 255);  // by (-96, 5): 4 px from the left edge
  EXPECT_EQ(frame->GetX(), 0);
  EXPECT_EQ(frame->GetY(), 205);
}

TEST_F(FrameWindow, AMemberOfAGroupWithoutAnchorMovesExactlyWithThePointer) {
  context->m_rectTracking = 1;
  auto* frame = AddWindow<FakeFrameWindow>("member", 300, 200, 100, 80);
  Manager().GetSnapMgr().Register(frame);
  Drag(310, 210, 320, 215);
  EXPECT_EQ(frame->GetX(), 310);
  EXPECT_EQ(frame->GetY(), 205);
  ReleaseLeft();
  Frame();
  context->m_rectTracking = 0;
}

TEST_F(FrameWindow, MovesFarBeyondTheScreenAreIgnoredAndOnlyTheCaptureWindowMoves) {
  auto* frame = AddWindow<FakeFrameWindow>("frame", 300, 200, 100, 80);
  auto* other = AddWindow<FakeFrameWindow>("other", 500, 400, 100, 80);
  Drag(310, 210, 310, 210);
  ASSERT_EQ(Manager().GetCapture(), frame);
  frame->OnMouseMove(-kScreenWidth, 5);
  EXPECT_EQ(frame->GetX(), 300);
  frame->OnMouseMove(5, -kScreenHeight);
  EXPECT_EQ(frame->GetY(), 200);
  frame->OnMouseMove(-kScreenWidth + 1, 10);
  EXPECT_EQ(frame->GetX(), 300 - kScreenWidth - 9);
  other->OnMouseMove(50, 50);
  EXPECT_EQ(other->GetX(), 500);
}

TEST_F(FrameWindow, EnterAndEscPressTheStoredButtonsAndGoNoFurther) {
  auto* parent = AddWindow<FrameRecordingWindow>("parent", 100, 100, 400, 300);
  auto* frame = AddChild<RecordingFrame>(parent, "frame", 10, 10, 100, 80);
  frame->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  frame->HandleMessage(nullptr, kWndMsgEsc, 0, 0, 0, 0);
  EXPECT_EQ(frame->messages, (std::vector<FrameMessage>{{kWndMsgEnter, 0, 0},
                                                        {kWndMsgCommand, kWindowIdNone, 0},
                                                        {kWndMsgEsc, 0, 0},
                                                        {kWndMsgCommand, kWindowIdNone, 0}}));
  frame->messages.clear();
  frame->m_enterCommandId = 0;
  frame->m_escCommandId = 168;
  frame->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  frame->HandleMessage(nullptr, kWndMsgEsc, 0, 0, 0, 0);
  EXPECT_EQ(frame->messages,
            (std::vector<FrameMessage>{{kWndMsgEnter, 0, 0}, {kWndMsgEsc, 0, 0}, {kWndMsgCommand, 168, 0}}));
  EXPECT_TRUE(parent->messages.empty());
}

class FrameItemLinks : public FrameWindow {
 protected:
  void SetUp() override {
    FrameWindow::SetUp();
    makers.Set(kWindowIdItemCollection, [this] { return description = new FrameRecordingWindow("description", &log); });
    makers.Set(kWindowIdItemCollectionComparison,
               [this] { return comparison = new FrameRecordingWindow("compare", &log); });
    frame = AddWindow<FakeFrameWindow>("frame", 100, 100, 200, 100);
    item.m_wearLocation = 2;
    worn.m_wearLocation = 2;
    worn.m_count = 1;
    context->m_equipSlots[1] = worn;
    Manager().m_itemCompareOn = 1;
  }
  void Click(intptr_t record, intptr_t noCompare) {
    frame->HandleMessage(nullptr, kWndMsgTextLeftClick, 0, 0, record, noCompare);
  }
  kestest::ScopedWindowMakers makers;
  FakeFrameWindow* frame = nullptr;
  FrameRecordingWindow* description = nullptr;
  FrameRecordingWindow* comparison = nullptr;
  CItemRecord item;
  CItemRecord worn;
};

TEST_F(FrameItemLinks, AnItemLinkShowsTheItemAndTheWornOneBeside) {
  Click(reinterpret_cast<intptr_t>(&item), 0);
  ASSERT_NE(description, nullptr);
  ASSERT_NE(comparison, nullptr);
  EXPECT_EQ(description->messages,
            (std::vector<FrameMessage>{{kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), 0}}));
  EXPECT_EQ(comparison->messages,
            (std::vector<FrameMessage>{
                {kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&context->m_equipSlots[1]), 1}}));
}

TEST_F(FrameItemLinks, WithTheNoComparisonFlagOnlyTheDescriptionOpens) {
  Click(reinterpret_cast<intptr_t>(&item), 1);
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(comparison, nullptr);
}

TEST_F(FrameItemLinks, ANullItemOpensNothingAndTheOptionOffOpensNoComparison) {
  Click(0, 0);
  EXPECT_EQ(description, nullptr);
  Manager().m_itemCompareOn = 0;
  Click(reinterpret_cast<intptr_t>(&item), 0);
  EXPECT_NE(description, nullptr);
  EXPECT_EQ(comparison, nullptr);
}

}  // namespace
