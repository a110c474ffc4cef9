// The small system windows of the login and the game: the warning's OK and cancel, the quit and
// restart menus with their Enter keys, the wait window's cancel and its button at the bottom, the
// order of the loading pictures and the pop-up menu's size and rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "dialog_fixture.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/uibutton.h"
#include "ui/windowids.h"
#include "windows/character/loadingwnd.h"
#include "windows/character/menuwnd.h"
#include "windows/character/noticeconfirmwnd.h"
#include "windows/character/quitwnd.h"
#include "windows/character/restartwnd.h"
#include "windows/character/waitwnd.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

class SystemWindows : public kestest::DialogWindowTest {};

struct NoticeCase {
  const char* name;
  int32_t stored;  // what message 80 names first, 0 for none
  int message;     // what reaches the window: the Enter key or a command
  int32_t command;
  Messages expected;
};

TEST_F(SystemWindows, TheWarningSendsItsStoredMessageOnOkAndQuitsOnCancel) {
  const NoticeCase cases[] = {
      {"ok without a stored message", 0, kWndMsgCommand, kBtnOk, {{28, 0}}},
      {"ok after message 80", 10018, kWndMsgCommand, kBtnOk, {{10018, 0}}},
      {"enter is ok", 10026, kWndMsgEnter, 0, {{10026, 0}}},
      {"cancel", 10018, kWndMsgCommand, kBtnCancel, {{kModeMsgQuit, 0}}},
      {"another command", 0, kWndMsgCommand, 203, {}},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Messages got = InMode([&] {
      auto* w = Open<UINoticeConfirmWnd>(kWindowIdNoticeConfirm);
      ASSERT_NE(w, nullptr);
      if (c.stored) w->HandleMessage(nullptr, kWndMsgResultMessage, c.stored, 0, 0, 0);
      w->HandleMessage(nullptr, c.message, c.command, 0, 0, 0);
      Manager().CloseWindowById(kWindowIdNoticeConfirm);
      Frame();
    });
    EXPECT_EQ(got, c.expected);
  }
}

struct MenuCase {
  const char* name;
  int id;
  int message;  // the Enter key or a command
  int32_t command;
  Messages expected;
  bool rouletteCloses;
};

TEST_F(SystemWindows, QuitAndRestartButtonsSendTheirGameMessagesAndClose) {
  const MenuCase cases[] = {
      {"quit: character selection", kWindowIdQuit, kWndMsgCommand, 203, {{25, 1}}, false},
      {"quit: leave", kWindowIdQuit, kWndMsgCommand, 204, {{88, 0}}, false},
      {"quit: enter leaves", kWindowIdQuit, kWndMsgEnter, 0, {{88, 0}}, false},
      {"quit: cancel", kWindowIdQuit, kWndMsgCommand, kBtnCancel, {}, false},
      {"restart: restart", kWindowIdRestart, kWndMsgCommand, 203, {{25, 0}}, false},
      {"restart: character selection", kWindowIdRestart, kWndMsgCommand, 235, {{25, 1}}, true},
      {"restart: enter selects", kWindowIdRestart, kWndMsgEnter, 0, {{25, 1}}, true},
      {"restart: leave", kWindowIdRestart, kWndMsgCommand, 234, {{88, 0}}, false},
      {"restart: cancel", kWindowIdRestart, kWndMsgCommand, kBtnCancel, {}, false},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    AddWindowOfId(kWindowIdRoullette, "roulette", 0, 0, 50, 50);
    const Messages got = InMode([&] {
      UIWindow* w = Manager().CreateWindowById(c.id);
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, c.message, c.command, 0, 0, 0);
      EXPECT_EQ(Manager().FindWindowById(c.id), nullptr);
    });
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdRoullette) == nullptr, c.rouletteCloses);
    Manager().CloseWindowById(kWindowIdRoullette);
    Frame();
  }
}

TEST_F(SystemWindows, AnUnknownCommandLeavesTheMenuOpen) {
  for (int id : {kWindowIdQuit, kWindowIdRestart}) {
    const Messages got = InMode([&] {
      UIWindow* w = Manager().CreateWindowById(id);
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, kWndMsgCommand, 999, 0, 0, 0);
      EXPECT_EQ(Manager().FindWindowById(id), w);
    });
    EXPECT_TRUE(got.empty()) << id;
  }
}

TEST_F(SystemWindows, RestartMenuLeavesAfterClosingAndRestartsBeforeClosing) {
  std::vector<std::pair<int, bool>> openWhenHeard;
  heard = [&](int message) { openWhenHeard.emplace_back(message, Manager().FindWindowById(kWindowIdRestart)); };
  InMode([&] {
    Manager().CreateWindowById(kWindowIdRestart)->HandleMessage(nullptr, kWndMsgCommand, 234, 0, 0, 0);
    Manager().CreateWindowById(kWindowIdRestart)->HandleMessage(nullptr, kWndMsgCommand, 203, 0, 0, 0);
  });
  // Leaving closes first; restarting tells the game first.
  EXPECT_EQ(openWhenHeard, (std::vector<std::pair<int, bool>>{{88, false}, {25, true}}));
}

TEST_F(SystemWindows, EveryRequestMakesItsOwnWaitWindowWhoseCancelDropsTheRequest) {
  const Messages got = InMode([&] {
    auto* first = Open<UIWaitWnd>(kWindowIdWait);
    auto* second = Open<UIWaitWnd>(kWindowIdWait);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetWidth(), 280);
    EXPECT_EQ(first->GetHeight(), 120);
    UIBitmapButton* cancel = first->GetCancelButton();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetX(), (280 - cancel->GetWidth()) / 2);
    EXPECT_EQ(cancel->GetY(), 50);
    // A long wait moves the button to the bottom centre.
    first->HandleMessage(nullptr, kWndMsgWaitNotice, 0, 0, 0, 0);
    EXPECT_EQ(cancel->GetY(), 120 - cancel->GetHeight() - 5);
    first->HandleMessage(nullptr, kWndMsgCommand, kBtnCancel, 0, 0, 0);
    second->HandleMessage(nullptr, kWndMsgCommand, 203, 0, 0, 0);
  });
  EXPECT_EQ(got, (Messages{{UIWaitWnd::kModeMsgCancelRequest, 0}}));
}

TEST_F(SystemWindows, LoadingPicturesComeInTurnThenTheFirstAndTheAirplaneWins) {
  const std::vector<std::string> pictures = {"p0.jpg", "p1.jpg", "p2.jpg"};
  const std::string first = std::string("\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\") + "loading00.jpg";
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) shown.push_back(UILoadingWnd::ChoosePicture(pictures));
  EXPECT_EQ(shown, (std::vector<std::string>{"p0.jpg", "p1.jpg", "p2.jpg", first, "p0.jpg"}));
  EXPECT_EQ(UILoadingWnd::ChoosePicture({}), first);
  CharacterDialogs.airplaneLoading = 1;
  CharacterDialogs.loadingAtRandom = 1;
  EXPECT_NE(UILoadingWnd::ChoosePicture(pictures).find("loading_airplane.jpg"), std::string::npos);
  CharacterDialogs.airplaneLoading = 0;
  for (int i = 0; i < 10; ++i) {
    const std::string picked = UILoadingWnd::ChoosePicture(pictures);
    EXPECT_TRUE(picked == "p0.jpg" || picked == "p1.jpg" || picked == "p2.jpg") << picked;
  }
}

TEST_F(SystemWindows, TheLoadingBarShowsTheManagersPercentage) {
  auto* w = Open<UILoadingWnd>(kWindowIdLoading);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Open<UILoadingWnd>(kWindowIdLoading), w);
  ASSERT_NE(w->GetBar(), nullptr);
  for (int percent : {0, 40, 100}) {
    w->HandleMessage(nullptr, kWndMsgLoadingText, percent, 0, 0, 0);
    EXPECT_FLOAT_EQ(w->GetBar()->m_percent, static_cast<float>(percent));
  }
}

// ---- The pop-up menu ----

class PopupMenu : public kestest::DialogWindowTest {
 protected:
  UIMenuWnd* OpenMenu(const std::vector<const char*>& rows) {
    auto* menu = Open<UIMenuWnd>(kWindowIdMenu);
    if (!menu) return nullptr;
    for (const char* row : rows) {
      if (std::string(row) == "-") menu->HandleMessage(nullptr, kWndMsgAddSeparator, 0, 0, 0, 0);
      else menu->HandleMessage(nullptr, kWndMsgAddEntry, reinterpret_cast<intptr_t>(row), 0, 0, 0);
    }
    menu->HandleMessage(nullptr, kWndMsgFitMenu, 0, 0, 0, 0);
    return menu;
  }
};

TEST_F(PopupMenu, IsAsWideAsItsWidestEntryAtLeastTwentyPlusItsMargin) {
  struct Case {
    std::vector<const char*> rows;
    int width;
    int height;
  };
  // Fixed metrics: 6 pixels a one-byte character.
  const Case cases[] = {
      {{"ab"}, 20 + 6, 14},
      {{"abcdefgh", "-", "x"}, 48 + 6, 35},
      {{"-", "abc"}, 20 + 6, 21},
  };
  for (const Case& c : cases) {
    UIMenuWnd* menu = OpenMenu(c.rows);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetWidth(), c.width);
    EXPECT_EQ(menu->GetHeight(), c.height);
    Manager().CloseWindowById(kWindowIdMenu);
    Frame();
  }
}

TEST_F(PopupMenu, ARowIsSevenPixelsAndSeparatorsAreNoEntry) {
  UIMenuWnd* menu = OpenMenu({"first", "-", "second", "third"});
  ASSERT_NE(menu, nullptr);
  // Half-rows: 0-1 first, 2 separator, 3-4 second, 5-6 third.
  const std::pair<int, int> cases[] = {{0, 0}, {13, 0}, {14, -1}, {20, -1}, {21, 1}, {34, 1}, {35, 2}, {48, 2}};
  for (const auto& [y, entry] : cases) {
    EXPECT_EQ(menu->EntryOfHalfRow(menu->HitTestHalfRow(5, y)), entry) << "y " << y;
  }
  EXPECT_EQ(menu->HitTestHalfRow(5, 49), -1);
  EXPECT_EQ(menu->HitTestHalfRow(-1, 3), -1);
}

TEST_F(PopupMenu, AClickOnAnEntryTellsTheModeItsIndexAndCloses) {
  const Messages got = InMode([&] {
    UIMenuWnd* menu = OpenMenu({"first", "-", "second"});
    ASSERT_NE(menu, nullptr);
    menu->Move(100, 100);
    Click(105, 100 + 7 * 2 + 2);  // on the separator: nothing
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMenu), menu);
    Click(105, 100 + 7 * 3 + 2);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMenu), nullptr);
  });
  EXPECT_EQ(got, (Messages{{kModeMsgMenuChosen, 1}}));
}

}  // namespace
