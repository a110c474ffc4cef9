// The world map follows the navigation through the hooks the game installs: each search result's
// map is a result mark valued by what was found there, and a route marks the maps it runs through.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "data/worldviewdata.h"
#include "navigation/navi_world_fixture.h"
#include "ui/windowids.h"
#include "windows/mapchat/worldmaphooks.h"
#include "windows/mapchat/worldviewsync.h"

namespace {

class WorldMapNavigation : public kestest::NaviWorldTest {
 protected:
  void SetUp() override {
    InstallLayerHooks();
    NaviWorldTest::SetUp();
    CWorldViewData& view = InstanceCWorldViewData();
    view.Reset();
    auto world = std::make_unique<CWorldViewWorld>("Land", "land.bmp");
    int32_t left = 0;
    for (const char* name : {"field.rsw", "caves.rsw", "town.rsw", "isle.rsw"}) {
      world->AddMap(150, name, std::make_unique<CWorldViewMap>(WorldViewRect{left, 0, left + 50, 50}, name, name, ""));
      left += 60;
    }
    view.m_worlds.push_back(std::move(world));
    field = AddMap("field");
    caves = AddMap("caves");
    town = AddMap("town");
    AddMap("isle");
  }
  void TearDown() override {
    InstanceCWorldViewData().Reset();
    NaviWorldTest::TearDown();
    ResetLayerHooks();
  }
  void AddMob(CNaviMapInfo* map, const char* name, int32_t amount) {
    map->AddMob(std::make_unique<CNavi_Object>(navitype::kMonster, amount << 16 | 1002, name, "", 10, 0, map));
  }
  CNaviMapInfo* field = nullptr;
  CNaviMapInfo* caves = nullptr;
  CNaviMapInfo* town = nullptr;
};

TEST_F(WorldMapNavigation, ASearchValuesEachMapByItsNpcsAndItsLargestMonsterAmount) {
  AddMob(caves, "Poring Scout", 30);
  AddNpc(caves, "Poring Keeper", 5, 5);
  AddMob(caves, "Poring King", 60);
  AddMob(town, "Poring Pup", 120);
  AddNpc(field, "Poring Fan", 7, 7);
  for (const auto& map : Navi().GetMaps()) map->FoldSearchNames();
  ASSERT_TRUE(Navi().SearchTargets("poring", 0));
  RefreshRoute(nullptr);
  const CWorldViewData& view = InstanceCWorldViewData();
  struct Case {
    const char* map;
    int32_t value;
    int32_t slot;
  };
  for (const Case& c : {Case{"caves.rsw", 10060, 14}, Case{"town.rsw", 120, 5}, Case{"field.rsw", 10000, 10}}) {
    const CWorldViewMark* mark = view.FindResultMark(c.map);
    ASSERT_NE(mark, nullptr) << c.map;
    EXPECT_EQ(mark->value, c.value) << c.map;
    for (int32_t i = 0; i < view.GetResultMarkCount(); ++i) {
      int32_t slot = 0;
      const WorldViewRect* rect = view.GetResultMarkIcon(i, slot, true);
      if (rect && *rect == mark->rect) {
        EXPECT_EQ(slot, c.slot) << c.map;
      }
    }
  }
  EXPECT_EQ(view.FindResultMark("isle.rsw"), nullptr) << "nothing was found there";
}

TEST_F(WorldMapNavigation, ARouteMarksTheMapsOfItsLegsAndItsDestination) {
  CNavi_Link* out = AddLink(field, 15, 10, caves, 5, 5);
  CNavi_Link* on = AddLink(caves, 8, 5, town, 6, 6);
  out->AddExit({on, 3});
  CNavi_Object* npc = AddNpc(town, "Maren", 30, 30);
  npc->AddPass({on, 4});
  ASSERT_TRUE(Request("town", navikind::kNpc, 30, 30));
  ShowRouteMarks(nullptr);
  const CWorldViewData& view = InstanceCWorldViewData();
  std::vector<std::string> marked;
  for (int32_t i = 0; i < view.GetRouteMarkCount(); ++i) marked.push_back(view.GetRouteMark(i, false)->mapName);
  EXPECT_EQ(marked, (std::vector<std::string>{"field.rsw", "caves.rsw", "town.rsw"}));
}

// A map clicked on the world map becomes the navigation's search; the navigation window shows its
// first group and result, and the world map selects the map of that result.
TEST_F(WorldMapNavigation, AMapClickedOnTheWorldMapIsSelectedThere) {
  AddNpc(caves, "Cave Keeper", 5, 5);
  for (const auto& map : Navi().GetMaps()) map->FoldSearchNames();
  ASSERT_NE(Manager().CreateWindowById(kWindowIdKsMap), nullptr);
  const WorldMapHooks& hooks = GetWorldMapHooks();
  ASSERT_TRUE(hooks.setTargetFromMap && hooks.showResultGroup && hooks.selectResult);
  ASSERT_TRUE(hooks.setTargetFromMap("caves", 0, 0));
  hooks.showResultGroup(0);
  hooks.selectResult(0);
  EXPECT_NE(Manager().FindWindowById(kWindowIdNavigationV4), nullptr);
  EXPECT_EQ(Navi().GetSelectedGroup(), 0);
  EXPECT_EQ(Navi().GetActiveTarget().Map(), caves);
  EXPECT_EQ(InstanceCWorldViewData().m_selection.mapName, "caves.rsw");
  Manager().CloseWindowById(kWindowIdKsMap);
  Manager().CloseWindowById(kWindowIdNavigationV4);
}

}  // namespace
