// The navigation lists: rows with kinds, single clicks that report, six rows a wheel notch, pages,
// and the navigation's own scroll bar.
#include "navigation/navilistbox.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "support/ui_harness.h"
#include "ui/controls/scrollbar.h"

namespace {

// A parent that keeps the commands its list reports.
class CommandParent : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kWndMsgCommand) commands.emplace_back(static_cast<int>(a1), static_cast<int>(a2));
    return 0;
  }
  std::vector<std::pair<int, int>> commands;
};

class NaviListBox : public kestest::UiHarness {
 protected:
  static constexpr int kListId = 319;
  // A list of that many rows, 15 rows high, in a parent listed with the manager.
  UIListBox_NaviSearch* MakeList(int rows, int visibleRows = 15) {
    parent = new CommandParent();
    parent->Create(300, 400);
    parent->Move(10, 10);
    Manager().AddWindow(parent);
    auto* list = new UIListBox_NaviSearch();
    list->Init(0, 0, 138, visibleRows * UIListBoxBase::kRowHeight, 0);
    list->SetId(kListId);
    parent->AddChild(list);
    for (int i = 0; i < rows; ++i) list->AddRow(("row " + std::to_string(i)).c_str(), i % 4);
    return list;
  }
  CommandParent* parent = nullptr;
};

TEST_F(NaviListBox, KindsGiveIconsOrAGap) {
  EXPECT_STREQ(UIListBox_NaviSearch::IconName(1), "icon_list_map.bmp");
  EXPECT_STREQ(UIListBox_NaviSearch::IconName(2), "icon_list_npc.bmp");
  EXPECT_STREQ(UIListBox_NaviSearch::IconName(3), "icon_list_mob.bmp");
  EXPECT_STREQ(UIListBox_NaviSearch::IconName(100), "icon_list_Start.bmp");
  EXPECT_STREQ(UIListBox_NaviSearch::IconName(200), "icon_list_Riute.bmp");
  EXPECT_STREQ(UIListBox_NaviSearch::IconName(300), "icon_list_Target.bmp");
  for (const int32_t none : {0, -1, 4, 99, 301}) EXPECT_EQ(UIListBox_NaviSearch::IconName(none), nullptr) << none;
}

TEST_F(NaviListBox, FewerRowsThanFitDoNotScrollOnTheWheel) {
  UIListBox_NaviSearch* list = MakeList(5);
  EXPECT_FALSE(list->IsScrollable());
  list->OnMouseWheel(-120);
  EXPECT_EQ(list->GetFirstVisibleRow(), 0);
}

TEST_F(NaviListBox, TheWheelMovesSixRowsANotch) {
  UIListBox_NaviSearch* list = MakeList(40);
  ASSERT_TRUE(list->IsScrollable());
  list->OnMouseWheel(-120);
  EXPECT_EQ(list->GetFirstVisibleRow(), 6);
  list->OnMouseWheel(120);
  list->OnMouseWheel(120);
  EXPECT_EQ(list->GetFirstVisibleRow(), 0);
  EXPECT_EQ(list->GetVertScrollBar()->GetPos(), 0);
}

TEST_F(NaviListBox, PagesMoveByTheVisibleRowsLessOne) {
  UIListBox_NaviSearch* list = MakeList(40);
  EXPECT_EQ(list->HandleMessage(nullptr, kWndMsgScrollDown, 0, 0, 0, 0), 14);
  EXPECT_EQ(list->GetFirstVisibleRow(), 14);
  list->HandleMessage(nullptr, kWndMsgScrollDown, 0, 0, 0, 0);
  list->HandleMessage(nullptr, kWndMsgScrollDown, 0, 0, 0, 0);
  EXPECT_EQ(list->GetFirstVisibleRow(), 25);  // the last page ends with the last row
  list->HandleMessage(nullptr, kWndMsgScrollUp, 0, 0, 0, 0);
  EXPECT_EQ(list->GetFirstVisibleRow(), 11);
  EXPECT_EQ(list->GetVertScrollBar()->GetPos(), 11);
}

TEST_F(NaviListBox, ASingleClickReportsItsRowAndOneBelowTheRowsClears) {
  UIListBox_NaviSearch* list = MakeList(3);
  Click(10 + 20, 10 + UIListBoxBase::kRowHeight + 4);
  EXPECT_EQ(list->GetCurSel(), 1);
  ASSERT_EQ(parent->commands.size(), 1u);
  EXPECT_EQ(parent->commands[0], std::make_pair(kListId, 1));
  Click(10 + 20, 10 + 5 * UIListBoxBase::kRowHeight);
  EXPECT_EQ(list->GetCurSel(), -1);
  EXPECT_EQ(parent->commands.size(), 1u);
}

TEST_F(NaviListBox, ResetEmptiesTheKinds) {
  UIListBox_NaviSearch* list = MakeList(4);
  EXPECT_EQ(list->GetKinds(), (std::vector<int32_t>{0, 1, 2, 3}));
  list->ResetContent();
  EXPECT_TRUE(list->GetKinds().empty());
  EXPECT_EQ(list->GetRowCount(), 0);
}

TEST_F(NaviListBox, TheBarHasSevenPixelCaps) {
  UIListBox_NaviSearch* list = MakeList(40);
  auto* bar = dynamic_cast<UIScrollBar_Navi*>(list->GetVertScrollBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetArrowLength(), 7);
  EXPECT_EQ(bar->GetRange(), 25);
}

}  // namespace
