// The command list: its rows against the scroll bar, the cell under a point, a click that runs the
// command as typed and lets the graphics settings re-read, the help balloon and the close button.
#include "windows/character/commandlistwnd.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "context/chatstate.h"
#include "context/clientcontext.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "support/context_fixture.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

// A graphics settings window that counts its refreshes.
class CmdListSettingsProbe : public kestest::FakeWindow {
 public:
  using kestest::FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgRefresh) ++refreshes;
    return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  int refreshes = 0;
};

class CommandList : public kestest::DialogWindowTest {
 protected:
  // Entries "/c0", "/c1", ... with ids 100 + k and the switches of the test's own array.
  void Fill(int count) {
    ChatState* chat = ContextChat();
    chat->m_chatCommandOptions.clear();
    for (int k = 0; k < count; ++k) {
      chat->AddChatCommand("/c" + std::to_string(k), 100 + k, ChatCommandSwitch::Of(values[static_cast<size_t>(k)]));
    }
  }
  UICommandListWnd* OpenList(int count) {
    Fill(count);
    return Open<UICommandListWnd>(kWindowIdCommandList);
  }
  std::array<int32_t, 32> values{};
};

struct CmdListScrollCase {
  const char* name;
  int entries;
  int message;
  intptr_t rows;
  int32_t firstRow;
  int64_t moved;
};

class CommandListScrolling : public CommandList, public testing::WithParamInterface<CmdListScrollCase> {};

TEST_P(CommandListScrolling, TheFirstRowStaysInItsRange) {
  const CmdListScrollCase& c = GetParam();
  UICommandListWnd* list = OpenList(c.entries);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->VisibleRows(), 8);
  const int32_t rows = (c.entries + 1) / 2;
  EXPECT_EQ(list->Scrollable(), rows > list->VisibleRows());
  EXPECT_EQ(list->HandleMessage(list->ScrollBar(), c.message, c.rows, 0, 0, 0), c.moved);
  EXPECT_EQ(list->FirstRow(), c.firstRow);
  EXPECT_EQ(list->ScrollBar()->GetTotal(), rows);
  EXPECT_EQ(list->ScrollBar()->GetRange(), list->Scrollable() ? rows - list->VisibleRows() : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandListScrolling,
                         testing::Values(CmdListScrollCase{"NineEntriesDoNotScroll", 9, kWndMsgScrollVertical, 3, 0, 0},
                                         CmdListScrollCase{"TwentyStopAtTheLastRow", 20, kWndMsgScrollVertical, 100, 2,
                                                           2},
                                         CmdListScrollCase{"NotAboveTheFirstRow", 20, kWndMsgScrollVertical, -5, 0, 0},
                                         CmdListScrollCase{"PageDownClamps", 20, kWndMsgScrollDown, 0, 2, 2},
                                         CmdListScrollCase{"PageUpAtTheTop", 20, kWndMsgScrollUp, 0, 0, 0},
                                         CmdListScrollCase{"OddCountHasAHalfRow", 17, kWndMsgScrollVertical, 1, 1, 1}),
                         [](const testing::TestParamInfo<CmdListScrollCase>& info) { return info.param.name; });

TEST_F(CommandList, TheWheelScrollsOnlyALongList) {
  UICommandListWnd* shortList = OpenList(9);
  ASSERT_NE(shortList, nullptr);
  shortList->OnMouseWheel(-120);
  EXPECT_EQ(shortList->FirstRow(), 0);
  Manager().CloseWindowById(kWindowIdCommandList);
  Frame();
  UICommandListWnd* longList = OpenList(30);
  ASSERT_NE(longList, nullptr);
  longList->OnMouseWheel(-120);
  EXPECT_EQ(longList->FirstRow(), 3);
  longList->OnMouseWheel(120);
  EXPECT_EQ(longList->FirstRow(), 0);
}

struct CmdListHitCase {
  const char* name;
  int entries;
  intptr_t scrolled;
  int x, y;
  int32_t entry;
};

class CommandListHits : public CommandList, public testing::WithParamInterface<CmdListHitCase> {};

TEST_P(CommandListHits, ThePointNamesItsCell) {
  const CmdListHitCase& c = GetParam();
  UICommandListWnd* list = OpenList(c.entries);
  ASSERT_NE(list, nullptr);
  list->HandleMessage(nullptr, kWndMsgScrollVertical, c.scrolled, 0, 0, 0);
  EXPECT_EQ(list->EntryAt(c.x, c.y), c.entry);
}

INSTANTIATE_TEST_SUITE_P(Cells, CommandListHits,
                         testing::Values(CmdListHitCase{"TitleStrip", 4, 0, 40, 16, -1},
                                         CmdListHitCase{"FirstCell", 4, 0, 40, 17, 0},
                                         CmdListHitCase{"RightColumn", 4, 0, 130, 20, 1},
                                         CmdListHitCase{"SecondRow", 4, 0, 40, 37, 2},
                                         CmdListHitCase{"EmptyCellAfterTheLast", 3, 0, 130, 40, -1},
                                         CmdListHitCase{"BelowTheRows", 30, 0, 40, 177, -1},
                                         CmdListHitCase{"LeftOfTheWindow", 4, 0, -1, 20, -1},
                                         CmdListHitCase{"ScrolledTwoRows", 30, 2, 130, 40, 7}),
                         [](const testing::TestParamInfo<CmdListHitCase>& info) { return info.param.name; });

TEST_F(CommandList, AClickRunsTheCommandWithoutArgumentsAndRefreshesTheSettings) {
  UICommandListWnd* list = OpenList(3);
  ASSERT_NE(list, nullptr);
  auto* settings = AddWindowOfId<CmdListSettingsProbe>(kWindowIdGraphicSetting, "settings", 0, 0, 10, 10);
  bool argsEmpty = false;
  observed = [&](int message, intptr_t, intptr_t a2) {
    if (message != kReqChatCommand || a2 == 0) return;
    const auto* args = reinterpret_cast<const ChatCommandArgs*>(a2);
    argsEmpty = args->arg1.empty() && args->arg2.empty() && args->arg3.empty();
  };
  const auto messages = InMode([&] { list->OnLButtonDown(130, 25); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, kReqChatCommand);
  EXPECT_EQ(messages[0].second, 101);
  EXPECT_TRUE(argsEmpty);
  EXPECT_EQ(list->Hovered(), 1);
  EXPECT_EQ(settings->refreshes, 1);
}

TEST_F(CommandList, TheEmptyCellAndTheSecondTabRunNothing) {
  UICommandListWnd* list = OpenList(3);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(InMode([&] { list->OnLButtonDown(130, 40); }).empty());
  EXPECT_NE(list->Tab()->BitmapName().find("tab_cmd_01.bmp"), std::string::npos);
  list->Tab()->OnLButtonDown(0, list->Tab()->GetHeight() - 1);
  EXPECT_NE(list->Tab()->BitmapName().find("tab_cmd_02.bmp"), std::string::npos);
  EXPECT_EQ(list->SelectedTab(), UICommandListWnd::kTabOthers);
  EXPECT_EQ(list->EntryCount(), 0);
  EXPECT_TRUE(InMode([&] { list->OnLButtonDown(40, 20); }).empty());
}

struct CmdListHelpCase {
  const char* name;
  int entry;            // the cell rested on, in the first row
  const char* balloon;  // nullptr: none
};

class CommandListHelp : public CommandList, public testing::WithParamInterface<CmdListHelpCase> {};

// The script answers the command text and the value it was given; "/c1" has no help.
TEST_P(CommandListHelp, TheBalloonShowsTheScriptsText) {
  const CmdListHelpCase& c = GetParam();
  ASSERT_TRUE(kestest::UseContextScript(
      *context,
      "function l_GetCmdHelpMsg(text, value) if text == '/c1' then return '' end return text .. ' ' .. value end"));
  Fill(2);
  ContextChat()->m_chatCommandOptions[0].id = UICommandListWnd::kValuedHelpCommand;
  values[0] = 1;
  auto* list = Open<UICommandListWnd>(kWindowIdCommandList);
  ASSERT_NE(list, nullptr);
  std::vector<std::string> shown;
  int shownX = 0, shownY = 0;
  const auto saved = Hooks().showBalloonNotice;
  Hooks().showBalloonNotice = [&](CMode&, const char* text, int x, int y, uint32_t, uint8_t) {
    shown.emplace_back(text);
    shownX = x;
    shownY = y;
  };
  const int x = 40 + c.entry * (list->GetWidth() / 2);
  InMode([&] { list->OnMouseHover(x, 30); });
  Hooks().showBalloonNotice = saved;
  if (!c.balloon) {
    EXPECT_TRUE(shown.empty());
    return;
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], c.balloon);
  EXPECT_EQ(shownX, list->GetX() + (x - 40) / 20 * 20 + 40);
  EXPECT_EQ(shownY, list->GetY() + (30 - 17) / 20 * 20 + 1);
}

INSTANTIATE_TEST_SUITE_P(Entries, CommandListHelp,
                         testing::Values(CmdListHelpCase{"ValuedCommandGetsItsValue", 0, "/c0 1"},
                                         CmdListHelpCase{"EmptyHelpShowsNoBalloon", 1, nullptr}),
                         [](const testing::TestParamInfo<CmdListHelpCase>& info) { return info.param.name; });

TEST_F(CommandList, OtherCommandsAskWithMinusOne) {
  ASSERT_TRUE(kestest::UseContextScript(*context, "function l_GetCmdHelpMsg(text, value) return tostring(value) end"));
  UICommandListWnd* list = OpenList(1);
  ASSERT_NE(list, nullptr);
  values[0] = 1;
  EXPECT_EQ(list->HelpText(0), "-1");
  EXPECT_EQ(list->HelpText(1), "");
}

TEST_F(CommandList, TheCloseButtonClosesIt) {
  UICommandListWnd* list = OpenList(1);
  ASSERT_NE(list, nullptr);
  Command(list, kBtnClose);
  Frame();
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdCommandList), nullptr);
}

}  // namespace
