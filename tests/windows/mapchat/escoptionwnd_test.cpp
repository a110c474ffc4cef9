// The escape menu and the older death dialog on the real window manager: the buttons each mode
// shows and the heights, the commands with their mode messages and the windows they close or
// toggle, the confirmation before a restart, and the refusal outside the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/wiring.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/datahooks.h"
#include "data/msgstringtable.h"
#include "data/userhotkeymgr.h"
#include "support/context_fixture.h"
#include "ui/controls/uibutton.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/mapchat/escoptionwnd.h"

namespace {

using EscMessages = std::vector<std::pair<int, intptr_t>>;

// Enough of the key-binding script for window 156 to be made.
constexpr const char* kEscKeyScript = R"lua(
function GetWindowInfo(id) return 440, 460, 0, 0 end
function GetOriginalHotKeyListSize(g) return 0 end
)lua";
constexpr const char* kEscRestartText = "restart at the save point?";
constexpr int kEscRestartMessage = 1548;

class EscOptionMenu : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, kEscKeyScript));
    GetDataHooks().dataScripts = [] { return InstanceCClientContext()->m_luaBridge.get(); };
    madeKeys = !InstanceCUserHotkeyMgr() && CUserHotkeyMgr::CreateInstance();
    SetMsgStringForTest(kEscRestartMessage, kEscRestartText);
    InGame({});
  }
  void TearDown() override {
    SetMsgStringForTest(kEscRestartMessage, nullptr);
    GetEscOptionHooks().Reset();
    if (madeKeys) CUserHotkeyMgr::DestroyInstance();
    ResetDataHooks();
    DialogWindowTest::TearDown();
  }
  // The game mode's answer from now on.
  static void InGame(EscMenuFacts facts) {
    GetEscOptionHooks().gameFacts = [facts] { return std::optional<EscMenuFacts>(facts); };
  }
  UIEscOptionWnd* OpenMenu() { return Open<UIEscOptionWnd>(kWindowIdEscOption); }
  bool madeKeys = false;
};

struct EscModeCase {
  const char* name;
  EscMenuFacts facts;
  int32_t mode;
  int height;
  // The y of each command's button, or -100 where the mode does not show it.
  std::vector<std::pair<int32_t, int>> rows;
};

TEST_F(EscOptionMenu, EachModeShowsItsButtonsInItsHeight) {
  using W = UIEscOptionWnd;
  const EscModeCase cases[] = {
      {"alive",
       {false, false},
       W::kModeAlive,
       139,
       {{354, 22}, {441, 45}, {353, 68}, {234, 91}, {168, 114}, {336, -100}, {355, -100}}},
      {"alive with a revival item",
       {false, true},
       W::kModeAlive,
       139,
       {{354, 22}, {441, 45}, {353, 68}, {234, 91}, {168, 114}, {336, -100}, {355, -100}}},
      {"dead without revival: two buttons",
       {true, false},
       W::kModeDead,
       70,
       {{354, -100}, {441, -100}, {353, -100}, {234, -100}, {168, 45}, {336, -100}, {355, 22}}},
      {"dead with revival: three buttons",
       {true, true},
       W::kModeDeadRevivable,
       93,
       {{354, -100}, {441, -100}, {353, -100}, {234, -100}, {168, 68}, {336, 22}, {355, 45}}},
  };
  for (const EscModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    InGame(c.facts);
    UIEscOptionWnd* w = OpenMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MenuMode(), c.mode);
    EXPECT_EQ(w->GetWidth(), 280);
    EXPECT_EQ(w->GetHeight(), c.height);
    for (const auto& [command, y] : c.rows) {
      UIBitmapButton* button = w->ButtonOf(command);
      ASSERT_NE(button, nullptr) << command;
      EXPECT_EQ(button->GetY(), y) << command;
      EXPECT_EQ(button->GetX(), y < 0 ? -100 : 29) << command;
    }
    Manager().CloseWindowById(kWindowIdEscOption);
    Frame();
  }
}

struct EscCommandCase {
  const char* name;
  int32_t command;
  int boxAnswer;
  EscMessages expected;
  bool menuStays;
  bool othersClose;  // the booking and roulette windows
};

TEST_F(EscOptionMenu, CommandsSendTheirModeMessagesAndCloseWhatTheyClose) {
  const EscCommandCase cases[] = {
      {"character selection", 354, kBtnYes, {{kReqRestart, 1}}, false, true},
      {"leave the game", 234, kBtnYes, {{kReqQuitRequest, 0}}, false, false},
      {"close", 168, kBtnYes, {}, false, false},
      {"revive on the spot", 336, kBtnYes, {{kReqRequest292, 0}}, false, false},
      {"restart, yes", 355, kBtnYes, {{kReqRestart, 0}}, false, false},
      {"restart, no", 355, kBtnNo, {}, true, false},
      {"an unknown command", 999, kBtnYes, {}, true, false},
  };
  for (const EscCommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    boxAnswer = c.boxAnswer;
    AddWindowOfId(kWindowIdSeekParty, "booking", 0, 0, 50, 50);
    AddWindowOfId(kWindowIdRoullette, "roulette", 0, 0, 50, 50);
    const EscMessages got = InMode([&] {
      UIEscOptionWnd* w = OpenMenu();
      ASSERT_NE(w, nullptr);
      Command(w, c.command);
      EXPECT_EQ(Manager().FindWindowById(kWindowIdEscOption) != nullptr, c.menuStays);
    });
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdSeekParty) == nullptr, c.othersClose);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdRoullette) == nullptr, c.othersClose);
    EXPECT_EQ(boxes, c.command == 355 ? std::vector<std::string>{kEscRestartText} : std::vector<std::string>{});
    for (int id : {kWindowIdEscOption, kWindowIdSeekParty, kWindowIdRoullette}) Manager().CloseWindowById(id);
    Frame();
  }
}

TEST_F(EscOptionMenu, TheMenuIsGoneBeforeTheModeHearsOfLeaving) {
  std::vector<std::pair<int, bool>> openWhenHeard;
  heard = [&](int message) { openWhenHeard.emplace_back(message, Manager().FindWindowById(kWindowIdEscOption)); };
  InMode([&] {
    Command(OpenMenu(), UIEscOptionWnd::kCmdLeaveGame);
    Command(OpenMenu(), UIEscOptionWnd::kCmdReviveHere);
  });
  EXPECT_EQ(openWhenHeard, (std::vector<std::pair<int, bool>>{{kReqQuitRequest, false}, {kReqRequest292, true}}));
}

TEST_F(EscOptionMenu, TheKeyBindingButtonTogglesWindow156AndTheMenuStays) {
  UIEscOptionWnd* w = OpenMenu();
  ASSERT_NE(w, nullptr);
  for (bool open : {true, false, true}) {
    Command(w, UIEscOptionWnd::kCmdKeyBindings);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdKeyBinding) != nullptr, open);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdEscOption), w);
  }
  Manager().CloseWindowById(kWindowIdKeyBinding);
  Manager().CloseWindowById(kWindowIdEscOption);
  Frame();
}

TEST_F(EscOptionMenu, TheGraphicsButtonClosesAnOpenSettingsWindow) {
  UIEscOptionWnd* w = OpenMenu();
  ASSERT_NE(w, nullptr);
  AddWindowOfId(kWindowIdGraphicSetting, "graphics", 0, 0, 50, 50);
  Command(w, UIEscOptionWnd::kCmdGraphicSettings);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdGraphicSetting), nullptr);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdEscOption), w);
  Manager().CloseWindowById(kWindowIdEscOption);
  Frame();
}

TEST_F(EscOptionMenu, NeitherMenuOpensWithoutAGameModeOrBesideTheMacroDetector) {
  for (int id : {kWindowIdEscOption, kWindowIdRebirth}) {
    SCOPED_TRACE(id);
    GetEscOptionHooks().Reset();
    EXPECT_EQ(Manager().CreateWindowById(id), nullptr);
    // The application's own answer from the login mode: no game mode there.
    InstallGetUIHooks();
    InMode([&] { EXPECT_EQ(Manager().CreateWindowById(id), nullptr); });
    ResetUIHooks();
    InGame({});
    AddWindowOfId(kWindowIdMacroDetector, "macro", 0, 0, 50, 50);
    EXPECT_EQ(Manager().CreateWindowById(id), nullptr);
    Manager().CloseWindowById(kWindowIdMacroDetector);
    Frame();
    EXPECT_NE(Manager().CreateWindowById(id), nullptr);
    Manager().CloseWindowById(id);
    Frame();
  }
}

struct RebirthCase {
  const char* name;
  int32_t command;
  EscMessages expected;
  bool rouletteCloses;
};

TEST_F(EscOptionMenu, TheDeathDialogActsWithoutAskingAndCloses) {
  const RebirthCase cases[] = {
      {"revive on the spot", 336, {{kReqRequest292, 0}}, false},
      {"restart at the save point", 203, {{kReqRestart, 0}}, false},
      {"character selection", 235, {{kReqRestart, 1}}, true},
      {"leave the game", 234, {{kReqQuitRequest, 0}}, false},
      {"close", 168, {}, false},
  };
  for (const RebirthCase& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    AddWindowOfId(kWindowIdRoullette, "roulette", 0, 0, 50, 50);
    const EscMessages got = InMode([&] {
      UIWindow* w = Manager().CreateWindowById(kWindowIdRebirth);
      ASSERT_NE(w, nullptr);
      Command(w, c.command);
      EXPECT_EQ(Manager().FindWindowById(kWindowIdRebirth), nullptr);
    });
    EXPECT_EQ(got, c.expected);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Manager().FindWindowById(kWindowIdRoullette) == nullptr, c.rouletteCloses);
    Manager().CloseWindowById(kWindowIdRoullette);
    Frame();
  }
}

}  // namespace
