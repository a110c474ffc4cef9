// The item merge window: its size snaps to whole slots, the rows round up, a second list replaces
// the first, hits need the icon's circle, Ctrl chooses a whole group, the request carries the
// checked boxes in order (two at least), Cancel gives up and a merged stack takes its new count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "network/replaymgr.h"
#include "platform/wintypes.h"
#include "ui/controls/checkbox.h"
#include "ui/uireplayrecords.h"
#include "ui/uireplaysink.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/mergeitemwnd.h"
#include "windows/item/shoplist_fixture.h"

namespace {

using ChatWindow = kestest::ChatLineWindow;

class MergeWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    SetMsgStringForTest(2170, "choose two");
    chat = new ChatWindow();
    chat->Create(10, 10);
    Manager().AddWindow(chat);
    Manager().SetWindowOfId(kWindowIdNewChat, chat);
  }
  void TearDown() override {
    window.keysDown.clear();
    Manager().SetWindowOfId(kWindowIdNewChat, nullptr);
    SetMsgStringForTest(2170, nullptr);
    DialogWindowTest::TearDown();
  }
  void Hold(int32_t index, int32_t number, int32_t count = 1) {
    CItemRecord r;
    r.m_index = index;
    r.SetItemNumber(number);
    r.m_count = count;
    r.m_isIdentified = 1;
    context->m_inventoryList.Append(r);
  }
  // Window 227 as the merge list packet opens it, with the indexes offered.
  CMergeItemWnd* Offer(std::vector<uint16_t> indexes) {
    auto* w = dynamic_cast<CMergeItemWnd*>(Manager().CreateWindowById(kWindowIdMergeItem));
    if (w) {
      w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(indexes.data()),
                       static_cast<intptr_t>(indexes.size()), 0, 0);
    }
    chat->lines.clear();
    return w;
  }
  static std::vector<uint16_t> Indexes(uint16_t first, int count) {
    std::vector<uint16_t> out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<uint16_t>(first + i));
    return out;
  }
  static std::vector<int> Checks(const CMergeItemWnd& w) {
    std::vector<int> out;
    for (const UICheckBox* box : w.Boxes()) out.push_back(box->IsChecked());
    return out;
  }
  // The centre of slot s's icon circle, in the window.
  static std::pair<int, int> IconPoint(const CMergeItemWnd& w, int s) {
    return {(s % w.Columns()) * 35 + 10 + 15, (s / w.Columns()) * 35 + 20 + 12};
  }
  ChatWindow* chat = nullptr;
};

TEST_F(MergeWindow, TheSizeSnapsToWholeSlots) {
  struct Case {
    int width, height;
    int wantWidth, wantHeight, wantColumns, wantRows;
  };
  const Case cases[] = {
      {1, 1, 195, 155, 5, 3},         // as created
      {1000, 1000, 370, 260, 10, 6},  // the largest
      {250, 200, 230, 190, 6, 4},
      {300, 120, 300, 155, 8, 3},
  };
  CMergeItemWnd* w = Offer({});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetWidth(), 195);
  EXPECT_EQ(w->GetHeight(), 155);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    w->HandleMessage(nullptr, kWndMsgResize, 7, c.width, c.height, 0);  // from the grip
    EXPECT_EQ(w->GetWidth(), c.wantWidth);
    EXPECT_EQ(w->GetHeight(), c.wantHeight);
    EXPECT_EQ(w->Columns(), c.wantColumns);
    EXPECT_EQ(w->VisibleRows(), c.wantRows);
  }
}

TEST_F(MergeWindow, RowsRoundUpAndTheScrollStopsAtTheLastRow) {
  struct Case {
    int items;
    int wantLimit;
  };
  // Five columns, three rows: 5 items fill one row, 10 two, 16 four (one scrolled), 20 four.
  const Case cases[] = {{4, 0}, {5, 0}, {10, 0}, {15, 0}, {16, 1}, {20, 1}, {21, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    CMergeItemWnd* w = Offer(Indexes(2, c.items));
    EXPECT_EQ(w->ScrollLimit(), c.wantLimit);
    w->HandleMessage(nullptr, kWndMsgScrollVertical, 5, 0, 0, 0);
    EXPECT_EQ(w->FirstRow(), c.wantLimit);
    w->HandleMessage(nullptr, kWndMsgScrollVertical, -9, 0, 0, 0);
    EXPECT_EQ(w->FirstRow(), 0);
    Manager().CloseWindowById(kWindowIdMergeItem);
  }
}

TEST_F(MergeWindow, ASecondListReplacesTheFirstWhole) {
  CMergeItemWnd* w = Offer(Indexes(2, 20));
  std::vector<uint16_t> second = {7, 8};
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(second.data()), 2, 0, 0);
  ASSERT_EQ(w->ItemCount(), 2u);
  EXPECT_EQ(w->Boxes()[0]->m_groupValue, 7);
  EXPECT_EQ(w->Boxes()[1]->m_groupValue, 8);
  EXPECT_EQ(w->ScrollLimit(), 0);
  size_t boxesAsChildren = 0;
  for (UIWindow* child : w->GetChildren()) boxesAsChildren += dynamic_cast<UICheckBox*>(child) ? 1 : 0;
  EXPECT_EQ(boxesAsChildren, 2u);
}

TEST_F(MergeWindow, AHitNeedsTheIconCircle) {
  for (int i = 0; i < 7; ++i) Hold(2 + i, 501);
  CMergeItemWnd* w = Offer(Indexes(2, 7));
  const auto [x0, y0] = IconPoint(*w, 0);
  const auto [x6, y6] = IconPoint(*w, 6);
  struct Case {
    int x, y;
    int32_t want;
  };
  const Case cases[] = {
      {x0, y0, 2},           {x0 + 9, y0, 2},   {x0 + 10, y0, -1}, {x0 + 6, y0 + 8, -1},  // 6² + 8² = 10²
      {x6, y6, 8},           {x6 + 35, y6, -1},                                           // slot 7 holds nothing
      {x0, y0 + 3 * 35, -1},                                                              // below the visible rows
      {5, y0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(w->HitSlot(c.x, c.y), c.want) << c.x << "," << c.y;
  // A click toggles the box of the icon under it only.
  w->OnLButtonDown(x0 + 10, y0);
  w->OnLButtonDown(x6, y6);
  EXPECT_EQ(Checks(*w), (std::vector<int>{0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(MergeWindow, CtrlChoosesTheWholeGroupOrClearsAFullOne) {
  // Two groups: 501 at 2, 4, 5 and 502 at 3, 6.
  Hold(2, 501), Hold(3, 502), Hold(4, 501), Hold(5, 501), Hold(6, 502);
  CMergeItemWnd* w = Offer(Indexes(2, 5));
  window.keysDown.insert(VK_CONTROL);
  const auto [x0, y0] = IconPoint(*w, 0);
  const auto [x1, y1] = IconPoint(*w, 1);
  w->OnLButtonDown(x1, y1);  // 502: the group checked
  EXPECT_EQ(Checks(*w), (std::vector<int>{0, 1, 0, 0, 1}));
  w->OnLButtonDown(x0, y0);  // 501: checked, 502 cleared
  EXPECT_EQ(Checks(*w), (std::vector<int>{1, 0, 1, 1, 0}));
  w->OnLButtonDown(x0, y0);  // 501 was full: cleared
  EXPECT_EQ(Checks(*w), (std::vector<int>{0, 0, 0, 0, 0}));
  // Without Ctrl a click is the one box.
  window.keysDown.clear();
  w->OnLButtonDown(x0, y0);
  EXPECT_EQ(Checks(*w), (std::vector<int>{1, 0, 0, 0, 0}));
}

// Recorded, a pick keeps whether Ctrl was held; played back, the group rule follows the recording
// and not the viewer's keys, and the viewer's own clicks change nothing.
TEST_F(MergeWindow, ARecordedPickPlaysBackWithItsCtrlState) {
  Hold(2, 501), Hold(3, 502), Hold(4, 501);
  CMergeItemWnd* w = Offer(Indexes(2, 3));
  std::vector<std::vector<uint8_t>> recorded;
  SetUIRecordSink([&](const std::vector<uint8_t>& record, char) {
    recorded.push_back(record);
    return true;
  });
  InstanceCReplayMgr()->SetKind(CReplayMgr::kRecording);
  window.keysDown.insert(VK_CONTROL);
  const auto [x0, y0] = IconPoint(*w, 0);
  w->OnLButtonDown(x0, y0);
  window.keysDown.clear();
  w->OnLButtonDown(x0, y0);
  InstanceCReplayMgr()->SetKind(CReplayMgr::kIdle);
  SetUIRecordSink(nullptr);
  const std::vector<uint8_t> ctrlPick = uirecord::BuildFrameEvent(kWindowIdMergeItem, CMergeItemWnd::kCmdPick, 2, 1, 0);
  const std::vector<uint8_t> plainPick =
      uirecord::BuildFrameEvent(kWindowIdMergeItem, CMergeItemWnd::kCmdPick, 2, 0, 0);
  EXPECT_EQ(recorded, (std::vector<std::vector<uint8_t>>{ctrlPick, plainPick}));

  CMergeItemWnd* played = Offer(Indexes(2, 3));
  ShellState.ReplayPlaybackActive = true;
  Command(played, CMergeItemWnd::kCmdPick, 2);
  played->HandleMessage(nullptr, kWndMsgCommand, CMergeItemWnd::kCmdPick, 3, 1, 0);  // Ctrl on 502
  EXPECT_EQ(Checks(*played), (std::vector<int>{0, 1, 0}));
  played->HandleMessage(nullptr, kWndMsgCommand, CMergeItemWnd::kCmdPick, 2, 1, 0);  // Ctrl on 501
  EXPECT_EQ(Checks(*played), (std::vector<int>{1, 0, 1}));
  window.keysDown.insert(VK_CONTROL);
  played->OnLButtonDown(x0, y0);
  EXPECT_EQ(Checks(*played), (std::vector<int>{1, 0, 1}));
  ShellState.ReplayPlaybackActive = false;
}

TEST_F(MergeWindow, TheRequestCarriesTheCheckedBoxesInOrderFromTwoOn) {
  for (uint16_t i : {9, 4, 7}) Hold(i, 501);
  CMergeItemWnd* w = Offer({9, 4, 7});
  w->Boxes()[2]->SetCheckQuiet(1);
  Command(w, CMergeItemWnd::kCmdOk);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(chat->RedLines(), (std::vector<std::string>{"choose two"}));
  w->Boxes()[0]->SetCheckQuiet(1);
  Command(w, CMergeItemWnd::kCmdOk);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x6E, 0x09, 0x08, 0x00, 0x09, 0x00, 0x07, 0x00}));
  EXPECT_NE(Manager().FindWindowById(kWindowIdMergeItem), nullptr);  // open for the answer
}

TEST_F(MergeWindow, CancelAndTheCloseButtonGiveUp) {
  for (int32_t command : {CMergeItemWnd::kCmdCancel, UIFrameWnd::kCloseButtonId}) {
    sent.clear();
    CMergeItemWnd* w = Offer({2, 3});
    Command(w, command);
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{0x74, 0x09}})) << command;
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMergeItem), nullptr) << command;
  }
}

TEST_F(MergeWindow, AMergedStackTakesItsNewCount) {
  Hold(2, 501, 3);
  Hold(3, 501, 4);
  CMergeItemWnd* w = Offer({2, 3});
  w->HandleMessage(nullptr, kWndMsgRefresh, 2, 7, 0, 0);
  CItemRecord merged;
  context->GetInventoryItem(merged, 2);
  EXPECT_EQ(merged.m_count, 7);
  EXPECT_EQ(merged.GetItemNumber(), 501);
}

}  // namespace
