// The guild member tab on the real window manager: its sorting by header, online members first,
// the master's position changes sent with OK and its lock, and the right-click menu's rules.
#include "windows/social/guildmemberwnd.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "3dlib/dc.h"
#include "context/clientcontext.h"
#include "context/guildinfo.h"
#include "context/guildrights.h"
#include "context/itempaths.h"
#include "context/loginvalues.h"
#include "context/optionstate.h"
#include "context/uiresourcemgr.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/playernamedictionary.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"
#include "ui/uirectinfo.h"
#include "windows/character/dialog_fixture.h"
#include "windows/social/guildreasonwnds.h"

namespace {

GuildMemberInfo GuildMemberOf(int32_t id, const std::string& name, int32_t level, int32_t position, bool online) {
  GuildMemberInfo m;
  m.accountId = 1000 + id;
  m.charId = id;
  m.name = name;
  m.level = level;
  m.positionId = position;
  m.online = online ? 1 : 0;
  return m;
}

class GuildMemberTab : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    GuildRights.Set(0xFF);
    GuildInfo.Reset();
    GuildInfo.masterName = "Ann";
    GuildInfo.isMaster = 1;
    GuildInfo.positionNames = {{0, "Master"}, {1, "Officer"}, {2, "Member"}};
    GuildInfo.members = {GuildMemberOf(1, "Ann", 30, 0, true), GuildMemberOf(2, "Bob", 10, 2, false),
                         GuildMemberOf(3, "Cid", 20, 1, true), GuildMemberOf(4, "Dee", 10, 2, true)};
    Manager().GetRectInfo(UIGuildWnd::kRecordName) = UIRectInfo{0, 34, UIGuildWnd::kWidth, UIGuildWnd::kHeight};
    if (OptionValues* options = ContextOptions()) options->m_bGuildMemberListSort = 0;
    // As the game mode: the changes that go out leave the guild's list; refused ones stay.
    observed = [this](int message, intptr_t, intptr_t) {
      asked.push_back(message);
      if (message != kReqGuildMemberPositions || refuse) return;
      sentPositions = GuildInfo.pendingMemberPositions;
      GuildInfo.pendingMemberPositions.clear();
    };
  }
  void TearDown() override {
    GuildRights.Reset();
    GuildInfo.Reset();
    DialogWindowTest::TearDown();
  }
  static std::vector<std::string> Names(const UIGuildMemberManageWnd& w) {
    std::vector<std::string> names;
    for (const GuildMemberInfo& m : w.Members()) names.push_back(m.name);
    return names;
  }
  std::vector<int> asked;
  std::map<int32_t, std::array<int32_t, 3>> sentPositions;
  bool refuse = false;
};

using GuildNameList = std::vector<std::string>;

// A surface pixel (0xAARRGGBB) of the colour: the sprite textures keep five bits a channel.
bool GuildHeadColourNear(uint32_t pixel, uint32_t rgb) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>(pixel >> shift & 0xFF), b = static_cast<int>(rgb >> shift & 0xFF);
    if (a - b > 8 || b - a > 8) return false;
  }
  return true;
}

TEST_F(GuildMemberTab, AHeaderSortsAscendingThenDescendingAndAnotherStartsAscending) {
  InMode([&] {
    auto* w = Open<UIGuildMemberManageWnd>(UIGuildMemberManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    const int levelX = 6 + 99 + 66 + 54 + 5;  // past the name, position and job columns
    ASSERT_EQ(UIGuildMemberManageWnd::ColumnAt(levelX), 3);
    w->OnLButtonDown(levelX, 55);
    EXPECT_EQ(Names(*w), (GuildNameList{"Bob", "Dee", "Cid", "Ann"})) << "stable: equal levels keep their order";
    w->OnLButtonDown(levelX, 55);
    EXPECT_EQ(Names(*w), (GuildNameList{"Ann", "Cid", "Bob", "Dee"}));
    w->SortByColumn(0);
    EXPECT_EQ(w->SortColumn(), 0);
    EXPECT_EQ(Names(*w), (GuildNameList{"Ann", "Bob", "Cid", "Dee"}));
    w->SortByColumn(1);
    EXPECT_EQ(Names(*w), (GuildNameList{"Ann", "Cid", "Bob", "Dee"}));
  });
}

TEST_F(GuildMemberTab, OnlineFirstKeepsTheColumnsOrderInEachGroup) {
  InMode([&] {
    auto* w = Open<UIGuildMemberManageWnd>(UIGuildMemberManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    w->SortByColumn(3);
    ContextOptions()->m_bGuildMemberListSort = 1;
    w->ArrangeRows();
    EXPECT_EQ(Names(*w), (GuildNameList{"Dee", "Cid", "Ann", "Bob"}));
    w->HandleMessage(nullptr, kWndMsgCommand, UIGuildMemberManageWnd::kCmdOnlineFirst, 0, 0, 0);
    EXPECT_EQ(ContextOptions()->m_bGuildMemberListSort, 0) << "the check box toggles the option";
  });
}

TEST_F(GuildMemberTab, OnlyRealPositionChangesArePendingAndOkSendsThemOnceIn400Ms) {
  InMode([&] {
    auto* w = Open<UIGuildMemberManageWnd>(UIGuildMemberManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->OkShown());
    w->OnLButtonDown(100, 66 + 44 * 0 + 5);  // Ann, the master
    ASSERT_EQ(w->Selected(), 0);
    w->HandleMessage(nullptr, kWndMsgEntryPicked, 2, 0, 0, 0);
    EXPECT_TRUE(w->Pending().empty()) << "the master's position 0 is never moved";
    w->OnLButtonDown(100, 66 + 44 * 1 + 5);  // Bob
    ASSERT_EQ(w->Selected(), 1);
    w->HandleMessage(nullptr, kWndMsgEntryPicked, 0, 0, 0, 0);
    w->HandleMessage(nullptr, kWndMsgEntryPicked, 2, 0, 0, 0);
    EXPECT_TRUE(w->Pending().empty()) << "position 0 is never given, the same position changes nothing";
    EXPECT_FALSE(w->OkShown());
    w->HandleMessage(nullptr, kWndMsgEntryPicked, 1, 0, 0, 0);
    ASSERT_EQ(w->Pending().size(), 1u);
    EXPECT_EQ(w->Pending().at(2), (std::array<int32_t, 3>{1002, 2, 1}));
    EXPECT_EQ(w->Members()[1].positionName, "Officer");
    EXPECT_TRUE(w->OkShown());
    asked.clear();
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    EXPECT_EQ(asked, (std::vector<int>{kReqGuildMemberPositions}));
    ASSERT_EQ(sentPositions.size(), 1u);
    EXPECT_EQ(sentPositions.at(2), (std::array<int32_t, 3>{1002, 2, 1}));
    EXPECT_TRUE(w->Pending().empty());
    EXPECT_FALSE(w->OkShown());
    EXPECT_TRUE(w->OkLocked());
    w->HandleMessage(nullptr, kWndMsgEntryPicked, 2, 0, 0, 0);
    asked.clear();
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    EXPECT_TRUE(asked.empty()) << "locked";
    for (int i = 0; i < 25 && w->OkLocked(); ++i) Frame();
    EXPECT_FALSE(w->OkLocked()) << "the lock ends after 400 ms";
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    EXPECT_EQ(asked, (std::vector<int>{kReqGuildMemberPositions}));
  });
}

TEST_F(GuildMemberTab, ChangesTheRequestRefusesStayWithTheTab) {
  refuse = true;
  InMode([&] {
    auto* w = Open<UIGuildMemberManageWnd>(UIGuildMemberManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    w->OnLButtonDown(100, 66 + 44 * 1 + 5);
    w->HandleMessage(nullptr, kWndMsgEntryPicked, 1, 0, 0, 0);
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    EXPECT_EQ(asked.back(), kReqGuildMemberPositions);
    EXPECT_EQ(w->Pending().size(), 1u);
    EXPECT_TRUE(w->OkShown());
    EXPECT_FALSE(w->OkLocked());
    EXPECT_TRUE(GuildInfo.pendingMemberPositions.empty()) << "nothing stale for the next request";
  });
}

TEST_F(GuildMemberTab, TheWheelScrollsThreeOfFiveVisibleRows) {
  for (int i = 5; i < 12; ++i) GuildInfo.members.push_back(GuildMemberOf(i, "M" + std::to_string(i), 1, 2, false));
  InMode([&] {
    auto* w = Open<UIGuildMemberManageWnd>(UIGuildMemberManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->VisibleRows(), 5);
    w->OnMouseWheel(-120);
    EXPECT_EQ(w->FirstRow(), 3);
    w->OnMouseWheel(-120);
    w->OnMouseWheel(-120);
    EXPECT_EQ(w->FirstRow(), 11 - 5) << "clamped to the last page";
    w->OnMouseWheel(120);
    EXPECT_EQ(w->FirstRow(), 3);
  });
}

TEST_F(GuildMemberTab, ANamelessMemberIsRefusedBeforeAnyAction) {
  GuildInfo.members[1].name = "Bob<NAMELESS>";
  GuildInfo.members[1].online = 1;
  GuildInfo.isMaster = 0;
  InMode([&] {
    auto* w = Open<UIGuildMemberManageWnd>(UIGuildMemberManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    w->OnRButtonDown(100, 66 + 44 + 5);
    w->HandleMessage(nullptr, kWndMsgContextMenu, 0, 0, 0, 0);
    ASSERT_FALSE(w->MenuEntries().empty());
    asked.clear();
    for (size_t i = 0; i < w->MenuEntries().size(); ++i) w->HandleMessage(nullptr, kWndMsgMenuChosen, i, 0, 0, 0);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Manager().FindWindowById(76), nullptr);
  });
}

// Every member's name known while it lives, and the player is Ann (character 1).
struct GuildMemberNamesKnown {
  GuildMemberNamesKnown() : created(!InstanceCPlayerNameDictionary()) {
    if (created) CPlayerNameDictionary::CreateInstance();
    for (const GuildMemberInfo& m : GuildInfo.members) {
      InstanceCPlayerNameDictionary()->SetName(static_cast<uint32_t>(m.charId), m.name);
    }
    ContextLogin()->charId = 1;
  }
  ~GuildMemberNamesKnown() {
    if (created) CPlayerNameDictionary::DestroyInstance();
    else InstanceCPlayerNameDictionary()->Clear();
  }
  GuildMemberNamesKnown(const GuildMemberNamesKnown&) = delete;
  GuildMemberNamesKnown& operator=(const GuildMemberNamesKnown&) = delete;
  bool created;
};

int GuildMemberMenuIndex(const UIGuildMemberManageWnd& w, int command) {
  for (size_t i = 0; i < w.MenuEntries().size(); ++i) {
    if (w.MenuEntries()[i].m_id == command) return static_cast<int>(i);
  }
  return -1;
}

TEST_F(GuildMemberTab, ExpellingOpensTheReasonWindowAimedAtTheChosenMember) {
  GuildInfo.guildId = 9001;
  const GuildMemberNamesKnown names;
  InMode([&] {
    auto* w = Open<UIGuildMemberManageWnd>(UIGuildMemberManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    // Bob, then Cid: the second choice aims the open window at Cid.
    for (const auto& [rowY, account, character] : {std::tuple{66 + 44 + 5, 1002u, 2u}, {66 + 88 + 5, 1003u, 3u}}) {
      w->OnRButtonDown(100, rowY);
      w->OnRButtonUp(100, rowY);
      const int expel = GuildMemberMenuIndex(*w, UIGuildMemberManageWnd::kMenuExpel);
      ASSERT_GE(expel, 0);
      w->HandleMessage(nullptr, kWndMsgMenuChosen, expel, 0, 0, 0);
      auto* reason =
          dynamic_cast<UIGuildBanReasonDescWnd*>(Manager().FindWindowById(UIGuildBanReasonDescWnd::kWindowId));
      ASSERT_NE(reason, nullptr);
      EXPECT_EQ(reason->GetTarget(), (UIGuildBanReasonDescWnd::Target{9001u, account, character}));
    }
    EXPECT_EQ(Manager().FindWindowById(UIGuildLeaveReasonDescWnd::kWindowId), nullptr);
  });
}

TEST_F(GuildMemberTab, LeavingIsOfferedOnTheOwnRowAndOpensTheLeaveReason) {
  GuildInfo.isMaster = 0;
  GuildInfo.masterName = "Cid";
  const GuildMemberNamesKnown names;
  InMode([&] {
    auto* w = Open<UIGuildMemberManageWnd>(UIGuildMemberManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    w->OnRButtonDown(100, 66 + 5);  // Ann, the player
    w->OnRButtonUp(100, 66 + 5);
    ASSERT_EQ(w->MenuEntries().size(), 1u);
    EXPECT_EQ(w->MenuEntries()[0].m_id, UIGuildMemberManageWnd::kMenuLeave);
    w->HandleMessage(nullptr, kWndMsgMenuChosen, 0, 0, 0, 0);
    EXPECT_NE(Manager().FindWindowById(UIGuildLeaveReasonDescWnd::kWindowId), nullptr);
    EXPECT_EQ(Manager().FindWindowById(UIGuildBanReasonDescWnd::kWindowId), nullptr);
  });
}

// The head pictures drawn into the tab's own surface: each online member's head stands in the first
// square of that member's row, in the colours of the member's hair palette; an offline row has none.
TEST_F(GuildMemberTab, EachOnlineHeadIsDrawnInItsRowsFirstSquareInItsHairColours) {
  const bool madePaths = !InstanceCUIResourceMgr();
  if (madePaths) CUIResourceMgr::CreateInstance();
  InstanceCClientContext()->LoadJobNamesKorean();
  // An 8 x 8 head of colour 1: its own palette's and hair colour 2's, two colours the tab uses nowhere.
  kestest::SprFrameDesc head{8, 8, std::vector<uint8_t>(64, 1), {}};
  kestest::ActMotionDesc standing;
  standing.layers = {{0, 0, 0}};
  kestest::ActFileDesc act;
  act.actions = {{standing}};
  const uint32_t kOwnColour = 0x10C860, kHairColour = 0xC830A0;
  GuildMemberInfo ann = GuildMemberOf(1, "Ann", 30, 0, true), bob = GuildMemberOf(2, "Bob", 20, 2, false),
                  cid = GuildMemberOf(3, "Cid", 10, 1, true);
  for (GuildMemberInfo* m : {&ann, &bob, &cid}) {
    m->headStyle = 2;  // hair style
    m->sex = 1;        // sex
  }
  cid.headColour = 2;  // hair colour
  const std::optional<GuildMemberHeadFiles> files = GuildMemberHead(ann), dyed = GuildMemberHead(cid);
  ASSERT_TRUE(files && dyed && !dyed->palette.empty());
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(files->sprite, "sprite\\"),
                         kestest::WriteSpr(0x101, {head}, {}, {{0, 0, 0}, {0x10, 0xC8, 0x60}}));
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(files->action, "sprite\\"), kestest::WriteAct(act));
  kestest::Bytes palette(1024, 0);
  palette[4] = 0xC8;  // entry 1
  palette[4 + 1] = 0x30;
  palette[4 + 2] = 0xA0;
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(dyed->palette, "palette\\"), palette);
  GuildInfo.members = {ann, bob, cid};
  InMode([&] {
    auto* w = Open<UIGuildMemberManageWnd>(UIGuildMemberManageWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Names(*w), (GuildNameList{"Ann", "Bob", "Cid"}));
    w->ClearDC(UIWindow::kColorKey);
    w->OnDraw();
    // Per row of the list, the head colours found in its first square and anywhere else.
    const int side = w->RowPitch();
    std::vector<std::map<uint32_t, int>> inSquare(3);
    int elsewhere = 0;
    for (int y = 0; y < w->GetHeight(); ++y) {
      for (int x = 0; x < w->GetWidth(); ++x) {
        const uint32_t p = w->GetSurface()->GetPixel(x, y);
        const uint32_t rgb = GuildHeadColourNear(p, kOwnColour)    ? kOwnColour
                             : GuildHeadColourNear(p, kHairColour) ? kHairColour
                                                                   : 0;
        if (!rgb) continue;
        const int row = (y - 70) / side;
        if (x < side && y >= 70 && row < 3 && y < 70 + row * side + side - 4) ++inSquare[static_cast<size_t>(row)][rgb];
        else ++elsewhere;
      }
    }
    EXPECT_GT(inSquare[0][kOwnColour], 0) << "Ann's head in her own colours";
    EXPECT_EQ(inSquare[0][kHairColour], 0);
    EXPECT_TRUE(inSquare[1].empty()) << "Bob is offline";
    EXPECT_GT(inSquare[2][kHairColour], 0) << "Cid's head in hair colour 2";
    EXPECT_EQ(inSquare[2][kOwnColour], 0);
    EXPECT_EQ(elsewhere, 0);
  });
  InstanceCResourceCache()->UnloadAll();
  if (madePaths) CUIResourceMgr::DestroyInstance();
}

TEST_F(GuildMemberTab, OnlyOnlineMembersShowAHeadInTheirHairColour) {
  const bool madePaths = !InstanceCUIResourceMgr();
  if (madePaths) CUIResourceMgr::CreateInstance();
  InstanceCClientContext()->LoadJobNamesKorean();
  struct HeadCase {
    int32_t job, sex, style, colour;
    bool online;
  };
  const HeadCase cases[] = {
      {0, 1, 2, 0, true}, {0, 0, 5, 3, true}, {4001, 1, 7, 1, true}, {1, 1, 40, 2, true}, {0, 1, 2, 3, false}};
  for (const HeadCase& c : cases) {
    GuildMemberInfo m = GuildMemberOf(7, "Eve", 1, 2, c.online);
    m.headStyle = c.style;
    m.headColour = c.colour;
    m.job = c.job;
    m.sex = c.sex;
    const std::optional<GuildMemberHeadFiles> head = GuildMemberHead(m);
    if (!c.online) {
      EXPECT_FALSE(head.has_value()) << "an offline member shows no head";
      continue;
    }
    ASSERT_TRUE(head.has_value()) << c.job << " " << c.sex;
    int32_t style = c.style;
    std::string sprite, action, palette;
    ItemPaths::GetHeadSprPath(sprite, c.job, c.sex, &style);
    style = c.style;
    ItemPaths::GetHeadActPath(action, c.job, c.sex, &style);
    EXPECT_EQ(head->sprite, sprite);
    EXPECT_EQ(head->action, action);
    EXPECT_TRUE(head->sprite.ends_with(".spr") && head->action.ends_with(".act")) << head->sprite;
    if (c.colour == 0) {
      EXPECT_TRUE(head->palette.empty()) << "the head's own colours";
    } else {
      ItemPaths::GetHeadPalettePath(palette, style, c.job, c.sex, c.colour);
      EXPECT_EQ(head->palette, palette);
      EXPECT_TRUE(head->palette.ends_with("_" + std::to_string(c.colour) + ".pal")) << head->palette;
    }
  }
  if (madePaths) CUIResourceMgr::DestroyInstance();
}

struct GuildMenuCase {
  GuildMemberMenuFacts facts;
  std::vector<int> commands;
};

TEST(GuildMemberMenu, EachLineFollowsItsRule) {
  using W = UIGuildMemberManageWnd;
  // own, master, member is master, expel right, online, invitable
  const GuildMenuCase cases[] = {
      {{true, false, false, false, true, false}, {W::kMenuLeave}},
      {{true, true, true, true, true, false}, {}},
      {{false, true, false, false, true, true}, {W::kMenuExpel, W::kMenuHandOver, W::kMenuParty, W::kMenuWhisper}},
      {{false, true, false, false, false, false}, {W::kMenuExpel, W::kMenuHandOver, W::kMenuMail}},
      {{false, false, false, true, true, false}, {W::kMenuExpel, W::kMenuWhisper}},
      {{false, false, true, true, false, false}, {W::kMenuMail}},
      {{false, false, false, false, true, true}, {W::kMenuParty, W::kMenuWhisper}},
      {{false, false, false, false, false, true}, {W::kMenuMail}},
  };
  for (const GuildMenuCase& c : cases) {
    std::vector<int> commands;
    for (const PopupMenuEntry& e : GuildMemberMenuEntries(c.facts)) commands.push_back(e.m_id);
    EXPECT_EQ(commands, c.commands) << c.facts.own << c.facts.playerIsMaster << c.facts.memberIsMaster
                                    << c.facts.expelRight << c.facts.online << c.facts.invitable;
  }
}

}  // namespace
