// The route search: a path on the map the player stands on, else the chain of links with the fewest
// links and, among those, the fewest cells walked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/navi_world_fixture.h"

namespace {

using kestest::NaviWorldTest;

class NaviRoute : public NaviWorldTest {
 protected:
  void SetUp() override {
    NaviWorldTest::SetUp();
    field = AddMap("field");
  }
  // The request target as a request leaves it, with the route searched at (x, y).
  int32_t RouteTo(int32_t kind, CNaviTargetRecord::Object object, int32_t x = -1, int32_t y = -1) {
    Navi().GetRouteState().requestTarget = {kind, object, -1, -1, "target"};
    return Navi().FindRoute(x, y);
  }
  int32_t RouteToMap(const CNaviMapInfo* map) { return RouteTo(navikind::kWholeMap, map); }
  std::vector<CNavi_Link*> Legs() const {
    std::vector<CNavi_Link*> legs;
    for (int32_t i = 0; i < InstanceCNaviMgr()->GetRouteLegCount(); ++i)
      legs.push_back(InstanceCNaviMgr()->GetRouteLeg(i));
    return legs;
  }
  CNaviMapInfo* field = nullptr;
};

TEST_F(NaviRoute, ACellOnTheCurrentMapIsAPathOrAlreadyReached) {
  struct Case {
    int32_t x, y;
    int32_t code;
  };
  // The player stands at (10, 10).
  for (const Case& c : {Case{12, 10, 9}, Case{11, 11, 11}, Case{10, 9, 11}, Case{-1, 10, -97}, Case{12, -3, -97}}) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
    Navi().ResetRoute(true);
    EXPECT_EQ(RouteTo(navikind::kMapCell, field, c.x, c.y), c.code);
    const bool path = c.code == 9;
    EXPECT_EQ(Navi().GetCellPath().m_steps.size(), path ? 3u : 0u);
    EXPECT_EQ(Navi().GetImagePoints().empty(), !path);
    EXPECT_EQ(Navi().GetRouteState().guidanceState, path ? NaviRouteState::kGuiding : NaviRouteState::kNoGuidance);
    if (path) {
      EXPECT_EQ(Navi().GetTotalDistance(), 2);
    }
  }
}

TEST_F(NaviRoute, WithoutAGameModeOrATableForTheMapThereIsNoRoute) {
  gameRuns = false;
  EXPECT_EQ(RouteTo(navikind::kMapCell, field, 20, 20), -95);
  gameRuns = true;
  ContextPlayer()->m_currentMapName = "nowhere";
  EXPECT_EQ(RouteTo(navikind::kMapCell, field, 20, 20), -93);
}

// One link walked far beats two links walked near: the search goes by the number of links first.
TEST_F(NaviRoute, TheFewestLinksWinOverTheFewestCells) {
  CNaviMapInfo* mid = AddMap("mid");
  CNaviMapInfo* town = AddMap("town");
  CNavi_Link* viaMid = AddLink(field, 15, 10, mid, 5, 5);
  CNavi_Link* direct = AddLink(field, 20, 10, town, 5, 5);
  CNavi_Link* onward = AddLink(mid, 8, 5, town, 6, 6);
  viaMid->AddExit({onward, 3});
  CNavi_Object* npc = AddNpc(town, "Maren", 30, 30);
  npc->AddPass({direct, 500});
  npc->AddPass({onward, 2});
  EXPECT_EQ(RouteTo(navikind::kNpc, static_cast<const CNavi_Object*>(npc)), 5);
  EXPECT_EQ(Legs(), std::vector<CNavi_Link*>{direct});
  // Ten cells to the link (its path's points, start included) and the NPC's 500.
  EXPECT_EQ(Navi().GetTotalDistance(), 11 + 500);
  EXPECT_EQ(Navi().GetLegIndex(), 0);
  EXPECT_TRUE(Navi().IsPathShown());
}

TEST_F(NaviRoute, SelectorWarpsNeedThePaidOptionAndTheirSelector) {
  struct Case {
    int32_t type;
    uint8_t paid;
    int32_t selector;
    int32_t code;
  };
  const Case cases[] = {{202, 1, 0, -96}, {203, 1, 0, -96}, {202, 1, 2, 5},   {203, 1, 1, 5},
                        {202, 1, 1, -96}, {203, 1, 2, -96}, {202, 0, 2, -96}, {204, 0, 0, -96},
                        {204, 1, 0, 5},   {205, 0, 0, -96}, {200, 0, 0, 5}};
  CNaviMapInfo* town = AddMap("town");
  CNavi_Link* warp = AddLink(field, 15, 10, town, 5, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " paid " << int{c.paid} << " selector " << c.selector);
    Navi().ResetRoute(true);
    warp->SetType(c.type);
    NaviRouteState& route = Navi().GetRouteState();
    route.options[0] = c.paid;
    route.options[2] = 0;
    route.warpSelector = c.selector;
    EXPECT_EQ(RouteToMap(town), c.code);
    EXPECT_EQ(Legs().size(), c.code == 5 ? 1u : 0u);
  }
}

TEST_F(NaviRoute, AScrollCostsOneAndItsArrivalDistance) {
  CNaviMapInfo* mid = AddMap("mid");
  CNaviMapInfo* town = AddMap("town");
  AddLink(field, 15, 10, mid, 5, 5);
  auto owned = std::make_unique<CNavi_Link>(navitype::kScroll, 0, "fly", "", 0, 0, nullptr, town, 3, 3);
  CNavi_Link* scroll = owned.get();
  Navi().AddScrollLink(std::move(owned));
  CNavi_Object* npc = AddNpc(town, "Maren", 30, 30);
  npc->AddPass({scroll, 7});
  Navi().GetRouteState().options[1] = 0;
  EXPECT_EQ(RouteTo(navikind::kNpc, static_cast<const CNavi_Object*>(npc)), -96) << "scrolls not allowed";
  Navi().GetRouteState().options[1] = 1;
  EXPECT_EQ(RouteTo(navikind::kNpc, static_cast<const CNavi_Object*>(npc)), 4);
  EXPECT_EQ(Legs(), std::vector<CNavi_Link*>{scroll});
  EXPECT_EQ(Navi().GetTotalDistance(), 1 + 7);
}

// A chain of maps each reached by one link from the last: 99 links are found, 100 are not.
TEST_F(NaviRoute, ARouteHasAtMostNinetyNineLinks) {
  std::vector<CNaviMapInfo*> maps{field};
  std::vector<CNavi_Link*> links;
  for (int i = 1; i <= 100; ++i) {
    maps.push_back(AddMap("chain" + std::to_string(i)));
    links.push_back(AddLink(maps[maps.size() - 2], 20, 10, maps.back(), 5, 5));
    if (links.size() > 1) links[links.size() - 2]->AddExit({links.back(), 15});
  }
  EXPECT_EQ(RouteToMap(maps[99]), 5);
  EXPECT_EQ(Legs().size(), 99u);
  EXPECT_EQ(RouteToMap(maps[100]), -96);
}

TEST_F(NaviRoute, AMapOrMonsterTargetOnThisMapSetsItAsTheDestinationAndDropsTheOldRoute) {
  CNaviMapInfo* town = AddMap("town");
  AddLink(field, 15, 10, town, 5, 5);
  ASSERT_EQ(RouteToMap(town), 5);
  ASSERT_EQ(Legs().size(), 1u);
  EXPECT_EQ(RouteToMap(field), 3);
  EXPECT_TRUE(Legs().empty());
  EXPECT_EQ(Navi().GetDestinationMap(), field);
  EXPECT_EQ(Navi().GetRouteState().guidanceState, NaviRouteState::kPreview);
  auto owned = std::make_unique<CNavi_Object>(navitype::kMonster, 1 << 16 | 1002, "Bloblet", "", 3, 0, field);
  const CNavi_Object* bloblet = owned.get();
  field->AddMob(std::move(owned));
  ASSERT_EQ(RouteToMap(town), 5);
  EXPECT_EQ(RouteTo(navikind::kMonster, bloblet), 2);
  EXPECT_TRUE(Legs().empty());
}

TEST_F(NaviRoute, NoReachableLinkOrNoArrivingLinkIsReported) {
  CNaviMapInfo* town = AddMap("town");
  CNaviMapInfo* island = AddMap("island");
  // The only link lies on the player's own cell: no path leads to it.
  AddLink(field, 10, 10, town, 5, 5);
  EXPECT_EQ(RouteToMap(town), -98);
  EXPECT_EQ(RouteToMap(island), -97);
}

}  // namespace
