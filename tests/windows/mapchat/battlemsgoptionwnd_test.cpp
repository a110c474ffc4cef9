// The message-kind options window: its rows and scrolling at the default size, the rows it toggles
// into the shown record, the all-on box, and which record the chat window and the detached windows
// make it show (or close it).
#include "windows/mapchat/battlemsgoptionwnd.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "context/chatlayout.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/scrollbar.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "windows/mapchat/chatlinerouting.h"
#include "windows/mapchat/newchatwnd.h"
#include "windows/mapchat/subchathiswnd.h"

namespace {

ChatSubWndInfo KindOptionsRecord(const std::string& name, uint8_t option) {
  ChatSubWndInfo record;
  record.name = name;
  record.options.fill(option);
  return record;
}

class KindOptions : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ChatLayoutState& layout = context->m_chatLayout;
    layout.attached = {KindOptionsRecord("General", 1), KindOptionsRecord("Talk", 0), KindOptionsRecord("", 1)};
    layout.detached = {KindOptionsRecord("Away", 1)};
    window = Open();
    ASSERT_NE(window, nullptr);
  }
  UIBattleMsgOptionWnd* Open() {
    return dynamic_cast<UIBattleMsgOptionWnd*>(Manager().CreateWindowById(UIBattleMsgOptionWnd::kWindowId));
  }
  bool IsOpen() { return Manager().FindWindowById(UIBattleMsgOptionWnd::kWindowId) != nullptr; }
  void Show(int32_t key, int32_t list, int32_t mode) {
    window->HandleMessage(nullptr, kWndMsgCommand, UIBattleMsgOptionWnd::kCmdShowRecord, key, list, mode);
  }
  // The click's y for a row on screen.
  static int RowY(int screenRow) {
    return UIBattleMsgOptionWnd::kRowsTop + screenRow * UIBattleMsgOptionWnd::kRowHeight + 5;
  }
  ChatLayoutState& Layout() { return context->m_chatLayout; }

  kestest::ScopedClientContext context;
  UIBattleMsgOptionWnd* window = nullptr;
};

TEST_F(KindOptions, TheDefaultSizeShowsEightRowsOfTwentyThree) {
  EXPECT_EQ((std::vector<int>{window->GetWidth(), window->GetHeight()}), (std::vector<int>{280, 200}));
  EXPECT_EQ(window->VisibleRows(), 8);
  EXPECT_TRUE(window->Scrollable());
  EXPECT_EQ(window->ScrollBar()->GetRange(), 15);
  EXPECT_EQ(window->ScrollBar()->GetTotal(), UIBattleMsgOptionWnd::kRowCount);
  EXPECT_EQ(window->AllOnBox()->GetY(), 184);
  struct Case {
    int x, y, row;
  };
  const Case cases[] = {{10, 16, -1}, {10, 17, 0},  {10, 36, 0},   {10, 37, 1}, {-1, 20, -1},
                        {0, 20, 0},   {10, 176, 7}, {10, 177, -1}, {279, 40, 1}};
  for (const Case& c : cases) EXPECT_EQ(window->RowAt(c.x, c.y), c.row) << c.x << "," << c.y;
}

TEST_F(KindOptions, ScrollingStopsAtBothEndsAndAnswersTheChange) {
  struct Step {
    int message;
    intptr_t rows;
    int64_t answer;
    int32_t top;
  };
  const Step steps[] = {
      {kWndMsgScrollVertical, -1, 0, 0},   {kWndMsgScrollDown, 0, 7, 7},      {kWndMsgScrollDown, 0, 7, 14},
      {kWndMsgScrollDown, 0, 1, 15},       {kWndMsgScrollVertical, 4, 0, 15}, {kWndMsgScrollUp, 0, -7, 8},
      {kWndMsgScrollVertical, -20, -8, 0},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(window->HandleMessage(nullptr, s.message, s.rows, 0, 0, 0), s.answer) << s.message << " " << s.rows;
    EXPECT_EQ(window->TopRow(), s.top);
    EXPECT_EQ(window->ScrollBar()->GetPos(), s.top);
  }
  window->OnMouseWheel(-120);
  EXPECT_EQ(window->TopRow(), 3) << "the wheel steps three rows";
  window->OnMouseWheel(120);
  EXPECT_EQ(window->TopRow(), 0);
}

TEST_F(KindOptions, RowsToggleIntoTheShownRecordButTheEmptyRowDoesNot) {
  Show(1, UIBattleMsgOptionWnd::kListTabs, UIBattleMsgOptionWnd::kModeOpened);
  ChatSubWndInfo& talk = Layout().attached[1];
  window->OnLButtonDown(30, RowY(2));
  EXPECT_EQ(talk.options[2], 1);
  EXPECT_EQ(window->Flag(2), 1);
  EXPECT_EQ(window->HoveredRow(), 2);
  window->OnLButtonDown(30, RowY(2));
  EXPECT_EQ(talk.options[2], 0);
  // Scrolled to the bottom, the last row on screen is the empty one.
  window->HandleMessage(nullptr, kWndMsgScrollVertical, 15, 0, 0, 0);
  window->OnLButtonDown(30, RowY(7));
  EXPECT_EQ(window->HoveredRow(), -1);
  window->OnLButtonDown(30, RowY(6));
  EXPECT_EQ(talk.options[21], 1) << "row 22 on screen 6 is the last kind";
  std::array<uint8_t, ChatSubWndInfo::kOptionCount> onlyTheLast{};
  onlyTheLast[21] = 1;
  EXPECT_EQ(talk.options, onlyTheLast);
  EXPECT_EQ(Layout().attached[0].options, KindOptionsRecord("", 1).options) << "other records keep theirs";
}

TEST_F(KindOptions, TheAllOnBoxFollowsTheRowsAndSetsThemAll) {
  Show(0, UIBattleMsgOptionWnd::kListTabs, UIBattleMsgOptionWnd::kModeOpened);
  EXPECT_TRUE(window->AllOn());
  EXPECT_EQ(window->AllOnBox()->IsChecked(), 1);
  window->OnLButtonDown(30, RowY(4));
  EXPECT_FALSE(window->AllOn()) << "clearing any option clears it";
  EXPECT_EQ(window->AllOnBox()->IsChecked(), 0);
  EXPECT_EQ(Layout().attached[0].options[4], 0) << "the box's quiet update set nothing";
  window->OnLButtonDown(30, RowY(4));
  EXPECT_TRUE(window->AllOn()) << "the last cleared option back on sets it";
  EXPECT_EQ(window->AllOnBox()->IsChecked(), 1);

  // Clearing the box clears all 22 options; a line for every tab still reaches this one.
  window->AllOnBox()->OnLButtonDown(2, 2);
  EXPECT_EQ(window->AllOnBox()->IsChecked(), 0);
  EXPECT_EQ(Layout().attached[0].options, KindOptionsRecord("", 0).options);
  PreparedChatLine line;
  ASSERT_TRUE(PrepareChatLine("to all", 0, kChatKindEverywhere, "", nullptr, 0, line));
  EXPECT_TRUE(line.ShownBy(Layout().attached[0]));
  ASSERT_TRUE(PrepareChatLine("talk", 0, 0, "", nullptr, 0, line));
  EXPECT_FALSE(line.ShownBy(Layout().attached[0]));
  window->HandleMessage(nullptr, kWndMsgCommand, UIBattleMsgOptionWnd::kCmdAllOn, 1, 0, 0);
  EXPECT_EQ(Layout().attached[0].options, KindOptionsRecord("", 1).options);
}

TEST_F(KindOptions, WhatEachSenderMakesItShow) {
  const std::string suffix = GetMsgString(1777) ? GetMsgString(1777) : "";
  struct Step {
    int32_t key, list, mode;
    bool open;
    int32_t shownKey, shownList;
    const char* title;  // before the suffix; null: the title stays
  };
  const int32_t tabs = UIBattleMsgOptionWnd::kListTabs, away = UIBattleMsgOptionWnd::kListDetached;
  const Step steps[] = {
      {1, tabs, UIBattleMsgOptionWnd::kModeOpened, true, 1, tabs, "Talk"},
      {0, tabs, UIBattleMsgOptionWnd::kModeTargetChosen, true, 0, tabs, "General"},
      // The closing of a target it does not show changes nothing.
      {1, tabs, UIBattleMsgOptionWnd::kModeTargetClosed, true, 0, tabs, nullptr},
      {0, away, UIBattleMsgOptionWnd::kModeOpened, true, 0, away, "Away"},
      // A renamed target shows again; an unnamed record keeps the flags and the title.
      {0, away, UIBattleMsgOptionWnd::kModeTargetChosen, true, 0, away, "Away"},
      {2, tabs, UIBattleMsgOptionWnd::kModeTargetChosen, true, 2, tabs, nullptr},
      {7, tabs, UIBattleMsgOptionWnd::kModeTargetChosen, true, 7, tabs, nullptr},
      {7, tabs, UIBattleMsgOptionWnd::kModeTargetClosed, false, 7, tabs, nullptr},
  };
  std::string title = window->Title();
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.key) + "/" + std::to_string(s.list) + "/" + std::to_string(s.mode));
    Show(s.key, s.list, s.mode);
    EXPECT_EQ(IsOpen(), s.open);
    EXPECT_EQ(window->ShownKey(), s.shownKey);
    EXPECT_EQ(window->ShownList(), s.shownList);
    if (s.title) title = s.title + suffix;
    EXPECT_EQ(window->Title(), title);
  }
  // Toggling now writes into no record: key 7 names none.
  window->OnLButtonDown(30, RowY(0));
  EXPECT_EQ(Layout().attached[0].options[0], 1);
  EXPECT_EQ(Layout().detached[0].options[0], 1);
}

TEST_F(KindOptions, TheChatWindowsButtonOpensShowsAndClosesIt) {
  Manager().CloseWindowById(UIBattleMsgOptionWnd::kWindowId);
  auto* chat = dynamic_cast<UINewChatWnd*>(Manager().CreateWindowById(kWindowIdNewChat));
  ASSERT_NE(chat, nullptr);
  chat->HandleMessage(nullptr, kWndMsgTabChosen, 1, 0, 0, 0);
  chat->HandleMessage(nullptr, kWndMsgCommand, UINewChatWnd::kCmdOptions, 0, 0, 0);
  window = dynamic_cast<UIBattleMsgOptionWnd*>(Manager().FindWindowById(UIBattleMsgOptionWnd::kWindowId));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ShownKey(), 1);
  chat->HandleMessage(nullptr, kWndMsgTabChosen, 0, 0, 0, 0);
  EXPECT_EQ(window->ShownKey(), 0) << "choosing a tab shows its kinds";
  // A detached window's kinds shown, the chat window's button shows its tab rather than closing.
  Show(0, UIBattleMsgOptionWnd::kListDetached, UIBattleMsgOptionWnd::kModeOpened);
  chat->HandleMessage(nullptr, kWndMsgCommand, UINewChatWnd::kCmdOptions, 0, 0, 0);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(window->ShownList(), UIBattleMsgOptionWnd::kListTabs);
  chat->HandleMessage(nullptr, kWndMsgCommand, UINewChatWnd::kCmdOptions, 0, 0, 0);
  EXPECT_FALSE(IsOpen()) << "the same tab's button again closes it";
}

TEST_F(KindOptions, ADetachedWindowShowsItsKindsAndClosingItClosesThem) {
  Manager().CloseWindowById(UIBattleMsgOptionWnd::kWindowId);
  const std::function<UIWindow*(int)> formerMaker = GetUIHooks().makeSubChatWindow;
  GetUIHooks().makeSubChatWindow = [](int key) -> UIWindow* { return new UISubChatHisWnd(key); };
  UIWindow* away = Manager().OpenSubChatWindow(0, -1, -1, 0, 0);
  ASSERT_NE(away, nullptr);
  away->HandleMessage(nullptr, kWndMsgCommand, UISubChatHisWnd::kCmdOptions, 0, 0, 0);
  window = dynamic_cast<UIBattleMsgOptionWnd*>(Manager().FindWindowById(UIBattleMsgOptionWnd::kWindowId));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ShownList(), UIBattleMsgOptionWnd::kListDetached);
  EXPECT_EQ(window->ShownKey(), 0);
  window->OnLButtonDown(30, RowY(1));
  EXPECT_EQ(Layout().detached[0].options[1], 0) << "the toggle reached the detached record";
  EXPECT_EQ(Layout().attached[0].options[1], 1);
  away->HandleMessage(nullptr, kWndMsgCommand, UISubChatHisWnd::kCmdClose, 0, 0, 0);
  EXPECT_FALSE(IsOpen()) << "the shown window went, and the options with it";
  GetUIHooks().makeSubChatWindow = formerMaker;
}

}  // namespace
