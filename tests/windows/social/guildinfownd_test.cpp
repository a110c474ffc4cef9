// The guild information tab on the real window manager: the master's buttons and where they stand
// for others, the relation rows a right-button release picks and the deletion the menu sends, the
// castles the scripts name, and the emblem folder's pictures with the checks before an upload.
#include "windows/social/guildinfownd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <lua.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "contents/asyncworkmgr.h"
#include "contents/emblem/emblemdatamgr.h"
#include "context/clientcontext.h"
#include "context/guildinfo.h"
#include "context/guildrights.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/files.h"
#include "support/context_fixture.h"
#include "support/temp_dir.h"
#include "ui/controls/uibutton.h"
#include "ui/uirectinfo.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/social/agitwnds.h"

namespace {

using Tab = UIGuildInfoManageWnd;

// A bottom-up 24-bit BMP of that size, one colour.
std::vector<uint8_t> GuildInfoTestBitmap(int side) {
  const uint32_t rowBytes = static_cast<uint32_t>((side * 3 + 3) / 4 * 4);
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(side);
  std::vector<uint8_t> bmp = {'B', 'M'};
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) bmp.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put(54 + pixelBytes, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<uint32_t>(side), 4);
  put(static_cast<uint32_t>(side), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(pixelBytes, 4);
  for (int i = 0; i < 4; ++i) put(0, 4);
  bmp.resize(bmp.size() + pixelBytes, 0x40);
  return bmp;
}

class GuildInfoTab : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    GuildRights.Reset();
    GuildRights.Set(0xFF);
    GuildInfo.Reset();
    GuildInfo.guildId = 9001;
    GuildInfo.guildName = "Kestrel Watch";
    GuildInfo.masterName = "Ann";
    Manager().GetRectInfo(UIGuildWnd::kRecordName) = UIRectInfo{0, 34, UIGuildWnd::kWidth, UIGuildWnd::kHeight};
    observed = [this](int message, intptr_t a1, intptr_t a2) {
      if (message == kReqGuildAllyDelete) deletions.emplace_back(a1, a2);
    };
  }
  void TearDown() override {
    GuildRights.Reset();
    GuildInfo.Reset();
    DialogWindowTest::TearDown();
  }
  static void AddRelation(int32_t kind, int32_t guildId, const char* name) {
    GuildRelationInfo relation;
    relation.relation = kind;
    relation.guildId = guildId;
    relation.name = name;
    GuildInfo.relations.push_back(relation);
  }
  std::vector<std::pair<intptr_t, intptr_t>> deletions;
};

TEST_F(GuildInfoTab, OnlyTheMastersButtonsStandOnScreen) {
  InMode([&] {
    for (int32_t master : {1, 0, 1}) {
      GuildInfo.isMaster = master;
      auto* tab = Open<Tab>(Tab::kWindowId);
      ASSERT_NE(tab, nullptr);
      const UIBitmapButton* edit = tab->EmblemButton();
      const UIBitmapButton* disband = tab->DisbandButton();
      ASSERT_TRUE(edit && disband);
      if (master) {
        EXPECT_EQ(edit->GetX(), Tab::kWidth - edit->GetWidth() - 8);
        EXPECT_EQ(edit->GetY(), 69);
        EXPECT_EQ(disband->GetX(), Tab::kWidth - disband->GetWidth() - 15);
        EXPECT_EQ(disband->GetY(), Tab::kHeight - disband->GetHeight() - 5);
      } else {
        EXPECT_EQ(std::make_pair(edit->GetX(), edit->GetY()), std::make_pair(-200, -200));
        EXPECT_EQ(std::make_pair(disband->GetX(), disband->GetY()), std::make_pair(-200, -200));
      }
      Frame();
      Manager().CloseWindowById(kWindowIdGuildOfTab);
      Frame();
    }
    // A refresh follows the flag as it is now.
    GuildInfo.isMaster = 0;
    auto* tab = Open<Tab>(Tab::kWindowId);
    ASSERT_NE(tab, nullptr);
    GuildInfo.isMaster = 1;
    tab->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
    EXPECT_EQ(tab->EmblemButton()->GetY(), 69);
  });
}

struct GuildRelationPickCase {
  int x, y;
  bool picked;
  int32_t kind;
  int row;
};

TEST(GuildInfoRows, ARightReleasePicksTheRowOfItsBox) {
  const GuildRelationPickCase cases[] = {
      {240, 158, true, Tab::kAlly, 0},
      {240, 173, true, Tab::kAlly, 1},
      {240, 204, true, Tab::kAlly, 2},
      {240, 205, false, 0, 0},
      {240, 231, false, 0, 0},
      {240, 232, true, Tab::kHostile, 0},
      {240, 278, true, Tab::kHostile, 2},
      {240, 279, false, 0, 0},
      {200, 170, false, 0, 0},
      {288, 170, false, 0, 0},
      {201, 157, false, 0, 0},
  };
  for (const GuildRelationPickCase& c : cases) {
    int32_t kind = -1;
    int row = -1;
    EXPECT_EQ(Tab::RelationRowAt(c.x, c.y, kind, row), c.picked) << c.x << "," << c.y;
    if (!c.picked) continue;
    EXPECT_EQ(kind, c.kind) << c.y;
    EXPECT_EQ(row, c.row) << c.y;
  }
}

TEST_F(GuildInfoTab, TheMastersMenuDeletesTheRelationOfTheRow) {
  AddRelation(Tab::kAlly, 9002, "Pond Keepers");
  AddRelation(Tab::kHostile, 9100, "Crows");
  AddRelation(Tab::kAlly, 9003, "Reed Cutters");
  GuildInfo.isMaster = 1;
  InMode([&] {
    auto* tab = Open<Tab>(Tab::kWindowId);
    ASSERT_NE(tab, nullptr);
    tab->OnRButtonUp(240, 175);  // the second ally row
    EXPECT_EQ(tab->SelectedRow(Tab::kAlly), 1);
    EXPECT_EQ(tab->SelectedRow(Tab::kHostile), -1);
    ASSERT_EQ(tab->MenuEntries().size(), 1u);
    EXPECT_EQ(tab->MenuEntries()[0].m_id, Tab::kMenuDeleteRelation);
    EXPECT_NE(Manager().FindWindowById(kWindowIdMenu), nullptr);
    tab->HandleMessage(nullptr, kWndMsgMenuChosen, 0, 0, 0, 0);
    tab->OnRButtonUp(240, 235);  // the hostile row
    tab->HandleMessage(nullptr, kWndMsgMenuChosen, 0, 0, 0, 0);
    Frame();
  });
  EXPECT_EQ(deletions, (std::vector<std::pair<intptr_t, intptr_t>>{{9003, 0}, {9100, 1}}));
}

TEST_F(GuildInfoTab, ARowWithoutARelationOrAMemberNotMasterOpensNoMenu) {
  AddRelation(Tab::kAlly, 9002, "Pond Keepers");
  AddRelation(Tab::kAlly, 9003, "Reed Cutters");
  InMode([&] {
    GuildInfo.isMaster = 1;
    auto* tab = Open<Tab>(Tab::kWindowId);
    ASSERT_NE(tab, nullptr);
    tab->OnRButtonUp(240, 190);  // the third ally row of two allies
    EXPECT_EQ(tab->SelectedRow(Tab::kAlly), -1);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMenu), nullptr);
    tab->HandleMessage(nullptr, kWndMsgMenuChosen, 0, 0, 0, 0);
    GuildInfo.isMaster = 0;
    tab->OnRButtonUp(240, 160);
    EXPECT_TRUE(tab->MenuEntries().empty());
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMenu), nullptr);
    Frame();
  });
  EXPECT_TRUE(deletions.empty());
}

TEST_F(GuildInfoTab, ARowNamesOneOfTheFirstThreeRelationsOfItsKind) {
  for (int32_t id : {1, 2, 3, 4}) AddRelation(Tab::kAlly, id, "ally");
  AddRelation(Tab::kHostile, 0, "nameless");
  const std::tuple<int32_t, int, int32_t> cases[] = {
      {Tab::kAlly, 0, 1}, {Tab::kAlly, 2, 3}, {Tab::kAlly, 3, 0}, {Tab::kHostile, 0, 0}, {Tab::kHostile, 1, 0},
  };
  for (const auto& [kind, row, guild] : cases) EXPECT_EQ(Tab::RelationGuildAt(kind, row), guild) << kind << row;
}

TEST(GuildInfoCastles, OnlyNamedCastlesAreListedEachWithItsId) {
  CLuaBridge bridge;
  ASSERT_TRUE(bridge.Open());
  ASSERT_EQ(luaL_dostring(bridge.GetState(), R"(
    function get_agit_name(id)
      if id == 1 then return "Reed Keep" end
      if id == 7 then return "" end
      if id == 9 then return nil end
      return "Hill Fort " .. id
    end)"),
            0);
  const auto rows = Tab::NamedCastles(&bridge, {1, 7, 9, 300});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::make_pair(rows[0].id, rows[0].name), std::make_pair(1, std::string("Reed Keep")));
  EXPECT_EQ(std::make_pair(rows[1].id, rows[1].name), std::make_pair(300, std::string("Hill Fort 300")));
  EXPECT_TRUE(Tab::NamedCastles(nullptr, {1, 2}).empty()) << "without scripts nothing is named";
}

TEST_F(GuildInfoTab, ARightClickedCastleRowShowsTheMenuForItsOwnCastleAndClicksHideIt) {
  ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(),
                                        "names = { [3] = 'Pond Keep', [300] = 'Far Keep' }\n"
                                        "function get_agit_name(id) return names[id] end"));
  GuildInfo.agitIds = {4, 3, 300};
  InMode([&] {
    auto* tab = Open<Tab>(Tab::kWindowId);
    ASSERT_NE(tab, nullptr);
    UIListBoxAgit* list = tab->CastleList();
    UIListBoxAgitMenu* menu = tab->CastleMenu();
    ASSERT_TRUE(list && menu);
    ASSERT_EQ(list->GetRows(), (std::vector<std::string>{"Pond Keep", "Far Keep"}));
    EXPECT_FALSE(tab->CastleMenuShown()) << "hidden until a row is right-clicked";
    const int rowHeight = list->m_rowHeight;
    ASSERT_GT(rowHeight, 0);
    // The three ways the menu hides: a left click on the tab, a right press on it, and the list's
    // own left click.
    const std::function<void()> hides[] = {[&] { tab->OnLButtonDown(10, 250); }, [&] { tab->OnRButtonDown(10, 250); },
                                           [&] { list->OnLButtonDown(5, 2); }};
    for (const auto& hide : hides) {
      list->OnRButtonDown(5, rowHeight + 2);
      ASSERT_TRUE(tab->CastleMenuShown());
      EXPECT_EQ(menu->GetX(), list->GetX() + list->GetWidth() - UIListBoxAgit::kMenuLeftOfRight);
      EXPECT_EQ(menu->GetY(), list->GetY() + rowHeight + UIListBoxAgit::kMenuBelowRowTop);
      EXPECT_EQ(menu->CastleId(), 300) << "the row's own castle, not the third id of the guild";
      hide();
      EXPECT_FALSE(tab->CastleMenuShown());
    }
    list->OnRButtonDown(5, 2);
    EXPECT_EQ(menu->CastleId(), 3);
    tab->HandleMessage(nullptr, UIListBoxAgit::kMsgHideMenu, 0, 0, 0, 0);
    EXPECT_FALSE(tab->CastleMenuShown());
    // A refresh fills the list anew: the menu of a former row goes, and acts on no castle.
    list->OnRButtonDown(5, 2);
    ASSERT_TRUE(tab->CastleMenuShown());
    GuildInfo.agitIds = {300};
    tab->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
    EXPECT_FALSE(tab->CastleMenuShown());
    EXPECT_EQ(menu->CastleId(), 0);
    EXPECT_EQ(list->GetRows(), (std::vector<std::string>{"Far Keep"}));
  });
}

TEST(GuildInfoEmblemFolder, ThePicturesAreTheFoldersOwnBmpThenGif) {
  kestest::TempDir dir;
  for (const char* name : {"b.bmp", "a.GIF", "c.txt", "a.bmp", "bmp"}) {
    const uint8_t byte = 0;
    ASSERT_TRUE(plat::WriteFileAtomically(dir.File(name), &byte, 1)) << name;
  }
  ASSERT_TRUE(plat::CreateDirectory(dir.File("sub.bmp")));
  EXPECT_EQ(Tab::EmblemFileNames(dir.Path()), (std::vector<std::string>{"a.bmp", "b.bmp", "a.GIF"}));
  EXPECT_TRUE(Tab::EmblemFileNames(dir.File("missing")).empty());
  EXPECT_EQ(Tab::EmblemListHeight(12), 160);
  EXPECT_EQ(Tab::EmblemListHeight(3), 48);
}

TEST(GuildInfoEmblemFolder, OnlyA24By24PictureWithinTheLimitIsSent) {
  const std::vector<uint8_t> emblem = GuildInfoTestBitmap(24);
  const std::vector<uint8_t> large = GuildInfoTestBitmap(32);
  using R = Tab::EmblemRefusal;
  const std::tuple<const std::vector<uint8_t>*, uint64_t, R> cases[] = {
      {&emblem, emblem.size(), R::Ok},
      {&emblem, Tab::kEmblemFileLimit, R::Ok},
      {&emblem, Tab::kEmblemFileLimit + 1, R::WrongPicture},
      {&large, large.size(), R::WrongPicture},
  };
  for (const auto& [bytes, size, refusal] : cases) EXPECT_EQ(Tab::CheckEmblemFile(*bytes, size), refusal) << size;
  EXPECT_EQ(Tab::CheckEmblemFile({}, 0), R::WrongPicture);
}

TEST_F(GuildInfoTab, AnEmptyEmblemFolderSaysSoAndDisbandingAsksFirst) {
  GuildInfo.isMaster = 1;
  InMode([&] {
    auto* tab = Open<Tab>(Tab::kWindowId);
    ASSERT_NE(tab, nullptr);
    Command(tab, Tab::kEmblemButtonId);
    Frame();
    EXPECT_EQ(Manager().FindWindowById(kWindowIdComboBox), nullptr);
    Command(tab, Tab::kDisbandButtonId);
    Frame();
  });
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], GetMsgString(3037));
  EXPECT_EQ(boxes[1], GetMsgString(2564));
}

// The master picks a picture of the emblem folder: a wrong size says so, a checked one is posted
// and, while it runs, another pick is refused with the try-later text.
TEST_F(GuildInfoTab, ACheckedEmblemIsUploadedAndARunningUploadRefusesTheNext) {
  kestest::TempDir dir;
  std::filesystem::create_directories(dir.File("emblem"));
  for (const auto& [file, side] : {std::pair{"kestrel.bmp", 24}, std::pair{"wide.bmp", 32}}) {
    const std::vector<uint8_t> bmp = GuildInfoTestBitmap(side);
    std::ofstream(dir.File(std::string("emblem/") + file), std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
  }
  kestest::ScopedCwd cwd(dir.Path());
  // Not started: the posted upload waits in the queue, so it is still running at the next pick.
  ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
  ASSERT_TRUE(CEmblemDataMgr::CreateInstance());
  GuildInfo.isMaster = 1;
  InMode([&] {
    auto* tab = Open<Tab>(Tab::kWindowId);
    ASSERT_NE(tab, nullptr);
    Command(tab, Tab::kEmblemButtonId);
    Frame();
    ASSERT_NE(Manager().FindWindowById(kWindowIdComboBox), nullptr);
    tab->HandleMessage(nullptr, kWndMsgEntryPicked, 1, 0, 0, 0);
    EXPECT_FALSE(InstanceCEmblemDataMgr()->IsUploadBusy()) << "32 x 32 is not an emblem";
    tab->HandleMessage(nullptr, kWndMsgEntryPicked, 0, 0, 0, 0);
    EXPECT_TRUE(InstanceCEmblemDataMgr()->IsUploadBusy());
    tab->HandleMessage(nullptr, kWndMsgEntryPicked, 0, 0, 0, 0);
    Frame();
  });
  EXPECT_EQ(InstanceCAsyncWorkMgr()->InFlight(), 1u) << "one upload posted";
  CEmblemDataMgr::DestroyInstance();
  CAsyncWorkMgr::DestroyInstance();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], GetMsgString(3587));
  EXPECT_EQ(boxes[1], GetMsgString(CEmblemDataMgr::kMsgTryAgainLater));
}

}  // namespace
