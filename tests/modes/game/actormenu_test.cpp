// The context menu of an actor: when a right release opens it, which rows it gets for another
// character, for the player's own companions and for a stall, and how the shown name is hidden on
// a fighting map. Window 18 is a recording window of the test's own.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/pc.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "modes/game/actormenustate.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "support/window_makers.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "world/actorpicknode.h"

namespace {

// The pop-up menu as the test sees it: its rows' texts ("-" for a separator), whether it was laid
// out, and where it went.
struct MenuRecord {
  std::vector<std::string> rows;
  bool fitted = false;
  int x = 0, y = 0;
};

class RecordingMenu : public UIWindow {
 public:
  explicit RecordingMenu(MenuRecord& record) : m_record(record) { m_record = MenuRecord(); }
  intptr_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == kWndMsgAddEntry) m_record.rows.emplace_back(reinterpret_cast<const char*>(a1));
    if (message == kWndMsgAddSeparator) m_record.rows.emplace_back("-");
    if (message == kWndMsgFitMenu) m_record.fitted = true;
    return 0;
  }
  void Move(int x, int y) override {
    UIWindow::Move(x, y);
    m_record.x = x;
    m_record.y = y;
  }

 private:
  MenuRecord& m_record;
};

class ActorMenu : public kestest::GameModeTest {
 protected:
  static constexpr uint32_t kOwnId = 2000001;
  static constexpr int32_t kOtherId = 2000002;
  static constexpr int kX = 300, kY = 200;

  void SetUp() override {
    GameModeTest::SetUp();
    context->m_accountId = kOwnId;
    context->SetCharacterName("Hero");
    MakeMap(20, 20, {}, 5, 5);
    makers.Set(kWindowIdMenu, [this]() -> UIWindow* { return new RecordingMenu(menu); });
    if (!InstanceCWhisperBlockMgr()) ownsBlocks = CWhisperBlockMgr::CreateInstance();
    InstanceCWhisperBlockMgr()->Reset();
    for (int id : {391, 1360, 360, 358, 2808, 315, 316, 458}) {
      SetMsgStringForTest(id, ("m" + std::to_string(id) + " %s").c_str());
    }
    mode->m_rightPressX = kX;
    mode->m_rightPressY = kY;
  }
  void TearDown() override {
    InstanceCWhisperBlockMgr()->Reset();
    if (ownsBlocks) CWhisperBlockMgr::DestroyInstance();
    InstanceUIWindowMgr()->Reset();
    GameModeTest::TearDown();
  }
  // Another player character with a name card.
  CPc* AddCharacter(int32_t id, const std::string& name) {
    auto* pc = new CPc();
    pc->m_gid = id;
    pc->SetJob(0);
    pc->m_charId = 150000;
    mode->GetWorld()->m_objectList.push_back(pc);
    mode->GetWorld()->m_actorList.push_back(pc);
    if (!name.empty()) mode->m_nameCards.ReadNameList(static_cast<uint32_t>(id), {name, "", "", "", "", ""}, 0);
    return pc;
  }
  static PickEntry Node(int32_t id, int32_t job, int32_t type = 0) {
    PickEntry node;
    node.objectId = id;
    node.kind = job;
    node.type = type;
    return node;
  }
  // A right press and release at (x, y), as the mouse shows them to the frames.
  void RightClickAt(int x, int y) {
    CMouse& mouse = ShellState.Mouse;
    mouse.OnMessage(nullptr, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
    mouse.Update();
    mouse.OnMessage(nullptr, WM_RBUTTONUP, 0, MAKELPARAM(x, y));
    mouse.Update();
  }
  // The menu's rows after a right release at the press point over the node; empty when none opened.
  std::vector<std::string> Open(const PickEntry& node, int x = kX, int y = kY) {
    menu = MenuRecord();
    InstanceUIWindowMgr()->CloseWindowById(kWindowIdMenu);
    RightClickAt(x, y);
    mode->ProcessActorMenu(&node, 0);
    return menu.rows;
  }
  static bool Mentions(const std::vector<std::string>& rows, const std::string& text) {
    return std::any_of(rows.begin(), rows.end(), [&text](const std::string& r) { return r.find(text) != r.npos; });
  }

  kestest::ScopedClientContext context;
  kestest::ScopedWindowMakers makers;
  MenuRecord menu;
  bool ownsBlocks = false;
};

TEST_F(ActorMenu, ARightReleaseOnACharacterOpensItsMenuAtThePointer) {
  AddCharacter(kOtherId, "Bob");
  const auto rows = Open(Node(kOtherId, 0));
  EXPECT_EQ(rows, (std::vector<std::string>{"m1360 Bob", "m391 Bob", "-", "m360 Bob", "m358 Bob", "m2808 Bob", "-",
                                            "m315 Bob", "-", rows.back()}));
  EXPECT_EQ(GameModeActorMenu(*mode).m_menuCommands, (std::vector<int32_t>{42, 4, 20, 10, 58, 12, 57}));
  EXPECT_EQ(rows.back().rfind("[C-Code] : ", 0), 0u);
  EXPECT_EQ(GameModeActorMenu(*mode).m_menuTargetId, static_cast<uint32_t>(kOtherId));
  EXPECT_TRUE(menu.fitted);
  EXPECT_EQ(menu.x, kX + 1);
  EXPECT_EQ(menu.y, kY + 1);
}

TEST_F(ActorMenu, NoMenuForADragShiftAltAWindowOrAnUnknownName) {
  AddCharacter(kOtherId, "Bob");
  AddCharacter(kOtherId + 1, "");
  EXPECT_TRUE(Open(Node(kOtherId, 0), kX + 5, kY).empty()) << "the button was dragged to turn the camera";
  window.keysDown.insert(VK_SHIFT);
  EXPECT_TRUE(Open(Node(kOtherId, 0)).empty());
  window.keysDown.clear();
  window.keysDown.insert(VK_MENU);
  EXPECT_TRUE(Open(Node(kOtherId, 0)).empty());
  window.keysDown.clear();
  RightClickAt(kX, kY);
  const PickEntry node = Node(kOtherId, 0);
  mode->ProcessActorMenu(&node, 1);
  EXPECT_TRUE(menu.rows.empty()) << "over a window";
  mode->ProcessActorMenu(nullptr, 0);
  EXPECT_TRUE(Open(Node(kOtherId + 1, 0)).empty()) << "no name yet";
  EXPECT_TRUE(Open(Node(static_cast<int32_t>(kOwnId), 0)).empty()) << "oneself";
  EXPECT_FALSE(Open(Node(kOtherId, 0)).empty());
}

TEST_F(ActorMenu, AnAdministratorGetsAMenuForAnUnknownNameAndItsOwnRows) {
  ClientInfo.AdminAccountIds = {static_cast<int32_t>(kOwnId)};
  AddCharacter(kOtherId, "");
  const auto rows = Open(Node(kOtherId, 0));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(GameModeActorMenu(*mode).m_menuCommands.front(), 28);
  for (int32_t command : {44, 23, 24, 35, 34}) {
    EXPECT_NE(std::find(GameModeActorMenu(*mode).m_menuCommands.begin(), GameModeActorMenu(*mode).m_menuCommands.end(),
                        command),
              GameModeActorMenu(*mode).m_menuCommands.end())
        << command;
  }
}

TEST_F(ActorMenu, AHiddenNameOnAPvpMapIsQuestionMarksInEveryRow) {
  CPc* bob = AddCharacter(kOtherId, "Bob");
  bob->m_hideNameMode = 1;
  mode->GetWorld()->m_mapRuleFlags[0] = 1;
  const auto rows = Open(Node(kOtherId, 0));
  ASSERT_FALSE(rows.empty());
  EXPECT_FALSE(Mentions(rows, "Bob"));
  for (const std::string& row : rows) {
    if (row != "-" && row.rfind("[C-Code]", 0) != 0) {
      EXPECT_NE(row.find("??????"), row.npos) << row;
    }
  }
}

TEST_F(ActorMenu, APetThatIsNotOnesOwnOpensNoMenu) {
  kestest::TestActor* pet = AddActor(3000);
  pet->SetJob(1002);
  pet->m_objectType = kObjectTypePet;
  EXPECT_TRUE(Open(Node(3000, 1002, 3)).empty());
  context->m_petId = 3000;
  Open(Node(3000, 1002, 3));
  EXPECT_EQ(GameModeActorMenu(*mode).m_menuCommands, (std::vector<int32_t>{33, 29, 30, 32, 31}));
}

TEST_F(ActorMenu, TheOwnHomunculusAndMercenaryGetTheirRows) {
  AddActor(4000)->SetJob(6001);
  AddActor(4001)->SetJob(6030);
  context->m_homunId = 4000;
  context->m_mercId = 4001;
  Open(Node(4000, 6001, 4));
  EXPECT_EQ(GameModeActorMenu(*mode).m_menuCommands, (std::vector<int32_t>{37, 38, 39}));
  Open(Node(4001, 6030, 4));
  EXPECT_EQ(GameModeActorMenu(*mode).m_menuCommands, (std::vector<int32_t>{40, 41}));
  EXPECT_EQ(GameModeActorMenu(*mode).m_menuTargetId, 4001u);
}

TEST_F(ActorMenu, AStallGetsOnlyTheAdministratorsCloseRow) {
  CPc* stall = AddCharacter(kOtherId, "Shop");
  stall->m_isStall = 1;
  EXPECT_TRUE(Open(Node(kOtherId, 0)).empty());
  ClientInfo.AdminAccountIds = {static_cast<int32_t>(kOwnId)};
  Open(Node(kOtherId, 0));
  EXPECT_EQ(GameModeActorMenu(*mode).m_menuCommands, std::vector<int32_t>{65});
}

TEST_F(ActorMenu, GuildAndPartyRowsFollowThePlayersRights) {
  AddCharacter(kOtherId, "Bob");
  context->m_guildId = 7;
  mode->m_guildInviteRight = 1;
  mode->m_isGuildMaster = 1;
  CPartyMemberRecord member;
  member.m_accountId = 5;
  member.m_name = "Ann";
  context->m_party.m_partyList.push_back(member);
  Open(Node(kOtherId, 0));
  const std::vector<int32_t> expected{42, 4, 5, 22, 25, 26, 20, 10, 58, 12, 57};
  EXPECT_EQ(GameModeActorMenu(*mode).m_menuCommands, expected);
  // A blocked name offers the unblock row and no friend row.
  InstanceCWhisperBlockMgr()->Add("Bob");
  Open(Node(kOtherId, 0));
  EXPECT_EQ(
      std::count(GameModeActorMenu(*mode).m_menuCommands.begin(), GameModeActorMenu(*mode).m_menuCommands.end(), 13),
      1);
  EXPECT_EQ(
      std::count(GameModeActorMenu(*mode).m_menuCommands.begin(), GameModeActorMenu(*mode).m_menuCommands.end(), 10),
      0);
}

TEST_F(ActorMenu, TheSeparatorBeforeTheIdCodeComesEvenWithoutTheRow) {
  // A player-job actor that is not a player character object has no id code row.
  kestest::TestActor* actor = AddActor(kOtherId);
  actor->SetJob(0);
  mode->m_nameCards.ReadNameList(static_cast<uint32_t>(kOtherId), {"Bob", "", "", "", "", ""}, 0);
  const auto rows = Open(Node(kOtherId, 0));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), "-");
  EXPECT_EQ(
      std::count(GameModeActorMenu(*mode).m_menuCommands.begin(), GameModeActorMenu(*mode).m_menuCommands.end(), 57),
      0);
}

}  // namespace
