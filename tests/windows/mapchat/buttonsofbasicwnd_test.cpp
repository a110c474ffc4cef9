// The basic window's button bar on the real window manager: the flow of its buttons and the growth
// of the bar, the battle-field button parked by its option, the toggles, the guild button without a
// guild, the bank packet, and what a replay's playback lets through.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "context/interfacestate.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/datahooks.h"
#include "network/replaymgr.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/mapchat/buttonsofbasicwnd.h"
#include "windows/social/entryqueuemgr.h"

namespace {

using BarUnderTest = UIButtonsOfBasicWnd;

// The bar's place and size on a 1024 x 768 screen.
constexpr const char* kBarWindowScript = R"lua(
function GetWindowInfo(id)
  if id == 182 then return 208, 24, 0, 134 end
  return 0, 0, 0, 0
end
)lua";
constexpr int kBarButtonSide = 24;

class ButtonBar : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, kBarWindowScript));
    GetDataHooks().dataScripts = [] { return InstanceCClientContext()->m_luaBridge.get(); };
  }
  void TearDown() override {
    ShellState.ReplayPlaybackActive = false;
    ResetDataHooks();
    DialogWindowTest::TearDown();
  }
  // The bar with every button of one size (the test's data has no pictures), laid out for a width.
  BarUnderTest* OpenBar(int width, bool battleField) {
    ContextInterface()->m_bShowBattleFieldIcon = battleField ? 1 : 0;
    BarUnderTest* bar = Open<BarUnderTest>(kWindowIdButtonsOfBasic);
    if (!bar) return nullptr;
    for (int i = 0; i < BarUnderTest::kButtonCount; ++i)
      bar->ButtonOf(static_cast<BarUnderTest::Button>(i))->Resize(kBarButtonSide, kBarButtonSide);
    bar->Resize(width, kBarButtonSide);
    bar->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
    return bar;
  }
};

TEST_F(ButtonBar, ButtonsFlowIntoRowsAndTheBarGrowsForOneMore) {
  struct Case {
    int width;
    bool battleField;
    int height;
  };
  const Case cases[] = {
      // Narrower than two buttons: a row each, and one more.
      {kBarButtonSide, true, 17 * kBarButtonSide},
      {kBarButtonSide, false, 16 * kBarButtonSide},
      // Eight a row: two rows, then the next row's room.
      {8 * kBarButtonSide, true, 3 * kBarButtonSide},
      // Fifteen fit in two rows of eight less one: the next position stays in the second row.
      {8 * kBarButtonSide, false, 2 * kBarButtonSide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << (c.battleField ? " with" : " without") << " the battle field");
    BarUnderTest* bar = OpenBar(c.width, c.battleField);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetHeight(), c.height);
    // Status leads the flow; info follows it.
    EXPECT_EQ(bar->ButtonOf(BarUnderTest::kStatus)->GetX(), 0);
    EXPECT_EQ(bar->ButtonOf(BarUnderTest::kStatus)->GetY(), 0);
    UIBitmapButton* info = bar->ButtonOf(BarUnderTest::kInfo);
    const bool oneARow = c.width < 2 * kBarButtonSide;
    EXPECT_EQ(info->GetX(), oneARow ? 0 : kBarButtonSide);
    EXPECT_EQ(info->GetY(), oneARow ? kBarButtonSide : 0);
    // The quest button comes after the battle field, or takes its place.
    UIBitmapButton* battle = bar->ButtonOf(BarUnderTest::kBattleField);
    UIBitmapButton* quest = bar->ButtonOf(BarUnderTest::kQuest);
    if (c.battleField) {
      EXPECT_NE(battle->GetX(), BarUnderTest::kParked);
    } else {
      EXPECT_EQ(battle->GetX(), BarUnderTest::kParked);
      EXPECT_EQ(battle->GetY(), BarUnderTest::kParked);
    }
    const int questSlot = c.battleField ? 8 : 7;
    EXPECT_EQ(quest->GetY(), oneARow ? questSlot * kBarButtonSide : questSlot / 8 * kBarButtonSide);
    Manager().CloseWindowById(kWindowIdButtonsOfBasic);
    Frame();
  }
}

TEST_F(ButtonBar, AButtonPressedTwiceOpensAndClosesItsWindow) {
  struct Case {
    int32_t command;
    int window;
  };
  for (const Case& c :
       {Case{BarUnderTest::kCmdStatus, kWindowIdStatus}, Case{BarUnderTest::kCmdInfo, kWindowIdEquip}}) {
    SCOPED_TRACE(c.command);
    BarUnderTest* bar = OpenBar(8 * kBarButtonSide, true);
    ASSERT_NE(bar, nullptr);
    Command(bar, c.command);
    EXPECT_NE(Manager().FindWindowById(c.window), nullptr);
    Command(bar, c.command);
    Frame();
    EXPECT_EQ(Manager().FindWindowById(c.window), nullptr);
  }
}

TEST_F(ButtonBar, TheBankButtonAsksTheServerWithTheOwnAccount) {
  ContextPlayer()->m_accountId = 0x01020304;
  BarUnderTest* bar = OpenBar(8 * kBarButtonSide, true);
  ASSERT_NE(bar, nullptr);
  Command(bar, BarUnderTest::kCmdBank);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xAB, 0x09, 0x04, 0x03, 0x02, 0x01}));
}

TEST_F(ButtonBar, TheBattleFieldButtonShowsTheWaitingAgainWhileQueued) {
  const bool made = CEntryQueueMgr::CreateInstance();
  CEntryQueueMgr& queue = *InstanceCEntryQueueMgr();
  BarUnderTest* bar = OpenBar(8 * kBarButtonSide, true);
  ASSERT_NE(bar, nullptr);
  queue.SetQueueName("demo_pond");
  queue.SetInQueue(true);
  Command(bar, BarUnderTest::kCmdBattleField);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdEntryQueue), nullptr);
  ASSERT_EQ(sent.size(), 1u);
  std::vector<uint8_t> open = {0x0A, 0x09};
  const std::string name = "demo_pond";
  open.insert(open.end(), name.begin(), name.end());
  open.resize(2 + CEntryQueueMgr::kNameFieldBytes, 0);
  EXPECT_EQ(sent[0], open);
  // Not queued: the list opens and nothing is sent.
  queue.SetInQueue(false);
  sent.clear();
  Command(bar, BarUnderTest::kCmdBattleField);
  EXPECT_NE(Manager().FindWindowById(kWindowIdEntryQueue), nullptr);
  EXPECT_TRUE(sent.empty());
  queue.SetQueueName("");
  if (made) CEntryQueueMgr::DestroyInstance();
}

TEST_F(ButtonBar, AReplayLetsThroughOnlyWhatItAllows) {
  ShellState.ReplayPlaybackActive = true;
  CReplayMgr* replay = InstanceCReplayMgr();
  ASSERT_NE(replay, nullptr);
  struct Case {
    const char* name;
    std::array<uint8_t, 9> options;
    std::vector<int32_t> allowed;
  };
  const std::vector<int32_t> all = {BarUnderTest::kCmdInfo,   BarUnderTest::kCmdSkill,  BarUnderTest::kCmdItem,
                                    BarUnderTest::kCmdMap,    BarUnderTest::kCmdParty,  BarUnderTest::kCmdGuild,
                                    BarUnderTest::kCmdQuest,  BarUnderTest::kCmdOption, BarUnderTest::kCmdBank,
                                    BarUnderTest::kCmdStatus, BarUnderTest::kCmdMail,   BarUnderTest::kCmdRec};
  const Case cases[] = {
      {"the interface hidden", {0, 1, 1, 1, 1, 1, 1, 1, 1}, {}},
      {"the interface alone", {1, 0, 0, 0, 0, 0, 0, 0, 0}, {BarUnderTest::kCmdMap, BarUnderTest::kCmdQuest}},
      {"equipment and status",
       {1, 1, 0, 0, 0, 0, 0, 0, 1},
       {BarUnderTest::kCmdMap, BarUnderTest::kCmdQuest, BarUnderTest::kCmdInfo, BarUnderTest::kCmdStatus}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(replay->SetOptionBlock(c.options.data(), static_cast<int>(c.options.size())));
    for (int32_t command : all) {
      bool expected = false;
      for (int32_t a : c.allowed) expected = expected || a == command;
      EXPECT_EQ(BasicButtonAllowedInReplay(command), expected) << command;
    }
  }
  // A refused command opens nothing.
  ASSERT_TRUE(replay->SetOptionBlock(cases[0].options.data(), static_cast<int>(cases[0].options.size())));
  BarUnderTest* bar = OpenBar(8 * kBarButtonSide, true);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->RunCommand(BarUnderTest::kCmdStatus));
  EXPECT_EQ(Manager().FindWindowById(kWindowIdStatus), nullptr);
}

TEST_F(ButtonBar, TheGuildButtonChoosesByTheGuildId) {
  struct Case {
    int32_t guildId;
    int asked;
    int notAsked;
  };
  for (const Case& c :
       {Case{0, kWindowIdNoGuild212, kWindowIdGuildOfTab}, Case{7, kWindowIdGuildOfTab, kWindowIdNoGuild212}}) {
    SCOPED_TRACE(c.guildId);
    ContextSocial()->m_guildId = c.guildId;
    BarUnderTest* bar = OpenBar(8 * kBarButtonSide, true);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->RunCommand(BarUnderTest::kCmdGuild));
    // The manager puts every id it is asked to open at the front of its activation order, a class
    // or not: the id asked now stands before the other (which an earlier case may have asked).
    const std::list<int32_t>& order = Manager().GetActivationOrder();
    const auto asked = std::find(order.begin(), order.end(), c.asked);
    ASSERT_NE(asked, order.end());
    const auto other = std::find(order.begin(), order.end(), c.notAsked);
    EXPECT_LT(std::distance(order.begin(), asked), std::distance(order.begin(), other));
    Manager().CloseWindowById(c.asked);
    Frame();
  }
}

}  // namespace
