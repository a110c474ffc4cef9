// The clan window: the territory's map name, the three relations of each kind it lists, the level
// it sets for a member, the emblem with its fallback, and the saved place with its rule.
#include "windows/content/clanwnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/claninfomgr.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/ui_harness.h"
#include "ui/uirectinfo.h"

namespace {

TEST(ClanTerritory, OnlyALongerNameHasItsFirstGatTurnedToRsw) {
  const std::pair<const char*, const char*> cases[] = {
      {"abcd", "abcd"},           {".gat", ".gat"},         {"x.gat", "x.rsw"},
      {"a.gat.gat", "a.rsw.gat"}, {"prt_fild", "prt_fild"}, {"", ""},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(UIClanInfoManageWnd::TerritoryMapName(name), shown) << name;
}

TEST(ClanRelations, AtMostThreeOfAKindInTheirOrder) {
  std::vector<ClanRelation> relations;
  for (int i = 0; i < 5; ++i) {
    relations.push_back({UIClanInfoManageWnd::kAlly, "ally" + std::to_string(i)});
    if (i < 2) relations.push_back({UIClanInfoManageWnd::kHostile, "foe" + std::to_string(i)});
  }
  EXPECT_EQ(UIClanInfoManageWnd::ShownRelations(relations, UIClanInfoManageWnd::kAlly),
            (std::vector<std::string>{"ally0", "ally1", "ally2"}));
  EXPECT_EQ(UIClanInfoManageWnd::ShownRelations(relations, UIClanInfoManageWnd::kHostile),
            (std::vector<std::string>{"foe0", "foe1"}));
  EXPECT_TRUE(UIClanInfoManageWnd::ShownRelations({}, UIClanInfoManageWnd::kAlly).empty());
}

class ClanWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    if (!InstanceCClanInfoMgr()) {
      ASSERT_TRUE(CClanInfoMgr::CreateInstance());
      madeClan = true;
    }
    InstanceCClanInfoMgr()->Reset();
    Record() = UIRectInfo{0, 34, UIClanWnd::kWidth, UIClanWnd::kHeight};
  }
  void TearDown() override {
    if (madeClan) CClanInfoMgr::DestroyInstance();
    else if (InstanceCClanInfoMgr()) InstanceCClanInfoMgr()->Reset();
    InstanceCResourceCache()->UnloadAll();
    UiHarness::TearDown();
  }
  UIRectInfo& Record() { return Manager().GetRectInfo(UIClanWnd::kRecordName); }
  UIClanInfoManageWnd* Open() {
    return dynamic_cast<UIClanInfoManageWnd*>(Manager().CreateWindowById(UIClanInfoManageWnd::kWindowId));
  }
  void Close() {
    Manager().CloseWindowById(UIClanInfoManageWnd::kWindowId);
    Frame();
  }
  void WriteEmblem(int32_t id) {
    const std::string path = UIClanInfoManageWnd::ClanPicturePath("clan_emblem", id);
    kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(path, "texture\\"),
                           kestest::MakeBmp24(24, 24, std::vector<uint32_t>(24 * 24, 0x00336699)));
  }
  kestest::ScopedFileSystem files;
  bool madeClan = false;
};

TEST_F(ClanWindow, AMemberSeesLevelOneAndAnOutsiderKeepsTheValue) {
  CClanInfoMgr* clan = InstanceCClanInfoMgr();
  for (const uint8_t member : {uint8_t{1}, uint8_t{0}}) {
    clan->hasClan = member;
    clan->displayValue = 9;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(clan->displayValue, member ? 1 : 9) << +member;
    Close();
  }
}

TEST_F(ClanWindow, TheEmblemIsTheClansElseTheFirstAndNoneWithoutAClan) {
  WriteEmblem(7);
  WriteEmblem(1);
  const std::string own = UIClanInfoManageWnd::ClanPicturePath("clan_emblem", 7);
  const std::string first = UIClanInfoManageWnd::ClanPicturePath("clan_emblem", 1);
  struct Case {
    uint8_t member;
    int32_t clanId;
    const std::string* emblem;  // null: none
  };
  const Case cases[] = {{1, 7, &own}, {1, 12, &first}, {0, 7, nullptr}};
  CClanInfoMgr* clan = InstanceCClanInfoMgr();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clanId);
    clan->hasClan = c.member;
    clan->clanId = c.clanId;
    UIClanInfoManageWnd* w = Open();
    ASSERT_NE(w, nullptr);
    if (c.emblem) {
      ASSERT_NE(w->GetEmblem(), nullptr);
      EXPECT_NE(std::string(w->GetEmblem()->GetName()).find(c.emblem->substr(c.emblem->rfind('\\') + 1)),
                std::string::npos);
    } else {
      EXPECT_EQ(w->GetEmblem(), nullptr);
    }
    Close();
  }
  // Joining while open: the refresh loads the emblem.
  clan->hasClan = 0;
  UIClanInfoManageWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetEmblem(), nullptr);
  clan->hasClan = 1;
  clan->clanId = 7;
  Manager().RefreshClanWindow();
  EXPECT_NE(w->GetEmblem(), nullptr);
}

TEST_F(ClanWindow, ItReopensWhereDraggedAndAWrongRecordStartsOver) {
  struct Case {
    UIRectInfo record;
    int x, y;
  };
  const Case cases[] = {
      {{50, 60, 400, 317}, 50, 60},
      {{10, 20, 401, 317}, 0, 34},
      {{10, kScreenHeight, 400, 317}, 0, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.width);
    Record() = c.record;
    UIClanInfoManageWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::make_pair(w->GetX(), w->GetY()), std::make_pair(c.x, c.y));
    Close();
  }
  UIClanInfoManageWnd* w = Open();
  ASSERT_NE(w, nullptr);
  w->Move(120, 80);
  w->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kCloseButtonId, 0, 0, 0);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UIClanInfoManageWnd::kWindowId), nullptr);
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(std::make_pair(w->GetX(), w->GetY()), std::make_pair(120, 80));
}

}  // namespace
