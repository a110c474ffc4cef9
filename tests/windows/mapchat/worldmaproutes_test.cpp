// The teleport-service and airship tables: the scripts' two functions on real Lua, the
// destinations of the hovered map, each member's route round its cycle, a route kept while the
// hover moves between members, names world 0 lacks, and an airship that never divides by a
// segment of no length.
#include "windows/mapchat/worldmaproutes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/lua/luabridge.h"
#include "windows/mapchat/mapchatscripttables.h"

namespace {

class WorldMapRoutes : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bridge.Open());
    MapChatScriptTables.Reset();
    InstanceCWorldViewData().Reset();
    auto world = std::make_unique<CWorldViewWorld>("Demo Land", "demo.bmp");
    int32_t x = 0;
    for (const char* name : {"einbroch.rsw", "lighthalzen.rsw", "hugel.rsw", "yuno.rsw", "izlude.rsw", "ra_fild12.rsw",
                             "prontera.rsw", "geffen.rsw"}) {
      world->AddMap(150, name, std::make_unique<CWorldViewMap>(WorldViewRect{x, 10, x + 20, 30}, name, "", ""));
      x += 40;
    }
    InstanceCWorldViewData().m_worlds.push_back(std::move(world));
  }
  void TearDown() override {
    MapChatScriptTables.Reset();
    InstanceCWorldViewData().Reset();
  }
  void Run(const char* script) { ASSERT_EQ(luaL_dostring(bridge.GetState(), script), 0) << script; }
  static const CWorldViewMap* Map(const std::string& name) {
    return InstanceCWorldViewData().m_worlds[0]->FindMapByName(name);
  }
  static std::vector<std::string> Names(const std::vector<RouteLeg>& legs) {
    std::vector<std::string> names;
    for (const RouteLeg& leg : legs) names.push_back(leg.name);
    return names;
  }

  CLuaBridge bridge;
};

TEST_F(WorldMapRoutes, TheScriptsFillTheTablesThroughTheReaders) {
  Run(R"(
    function ReadKafraMoveMapServiceInfo()
      AddItmeTokafraServiceMapList("prontera.rsw", "geffen.rsw")
      AddItmeTokafraServiceMapList("prontera.rsw", "izlude.rsw")
      AddItmeTokafraServiceMapList("prontera.rsw", "geffen.rsw")
      AddItmeTokafraServiceMapList("prontera.rsw", "nowhere.rsw")
    end
    function ReadKafraMiniMapPosInfo()
      AddItmeToExceptionMiniMapPosList("geffen.rsw", 1, 2)
      AddItmeToExceptionMiniMapPosList("geffen.rsw", 12.9, -3.7)
    end)");
  CKafraMoveMapServiceInfo kafra(&bridge);
  EXPECT_EQ(MapChatScriptTables.kafraServiceMapList["prontera.rsw"].size(), 4u) << "duplicates kept";
  const auto& pos = MapChatScriptTables.exceptionMiniMapPosList["geffen.rsw"];
  EXPECT_EQ(pos.first, 12.0f);
  EXPECT_EQ(pos.second, -3.0f);
  kafra.Update(Map("prontera.rsw"), 0.25f);
  EXPECT_EQ(Names(kafra.m_destinations), (std::vector<std::string>{"geffen.rsw", "izlude.rsw", "geffen.rsw"}))
      << "a name world 0 lacks is skipped";
  EXPECT_EQ(kafra.m_origin.name, "prontera.rsw");
  EXPECT_FLOAT_EQ(kafra.m_origin.centreX, Map("prontera.rsw")->m_rect.left + 10.0f);
  EXPECT_FLOAT_EQ(kafra.m_progress, 0.25f);
  for (int i = 0; i < 5; ++i) kafra.Update(Map("prontera.rsw"), 0.5f);
  EXPECT_FLOAT_EQ(kafra.m_progress, 1.0f);
  kafra.Update(Map("geffen.rsw"), 0.1f);
  EXPECT_TRUE(kafra.m_currentName.empty()) << "geffen has no destinations";
  EXPECT_TRUE(kafra.m_destinations.empty());
}

TEST_F(WorldMapRoutes, AWrongArgumentRaisesTheLuaError) {
  EXPECT_NE(luaL_dostring(bridge.GetState(), "AddItmeTokafraServiceMapList({}, 'x')"), 0);
  EXPECT_NE(std::string(lua_tostring(bridge.GetState(), -1)).find("string expected"), std::string::npos);
}

TEST_F(WorldMapRoutes, EveryMemberStartsItsCycleFromTheListedCall) {
  struct Case {
    int32_t kind;
    const char* from;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {1, "einbroch", {"einbroch", "lighthalzen", "einbroch", "yuno", "hugel", "yuno", "einbroch"}},
      {1, "lighthalzen", {"lighthalzen", "einbroch", "yuno", "hugel", "yuno", "einbroch", "lighthalzen"}},
      {1, "hugel", {"hugel", "yuno", "einbroch", "lighthalzen", "einbroch", "yuno", "hugel"}},
      {1, "yuno", {"yuno", "einbroch", "lighthalzen", "einbroch", "yuno", "hugel", "yuno"}},
      {0, "izlude", {"izlude", "yuno", "ra_fild12", "izlude"}},
      {0, "ra_fild12", {"ra_fild12", "izlude", "yuno", "ra_fild12"}},
      {0, "yuno", {"yuno", "ra_fild12", "izlude", "yuno"}},
      {0, "hugel", {}},
      {2, "yuno", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const std::string& n : c.names) expected.push_back(n + ".rsw");
    EXPECT_EQ(CFlyingShipRouteInfo::RouteNamesFrom(c.kind, std::string(c.from) + ".rsw"), expected)
        << c.kind << " " << c.from;
    CFlyingShipRouteInfo route(c.kind);
    EXPECT_EQ(route.BuildRoute(Map(std::string(c.from) + ".rsw")), !c.names.empty());
    EXPECT_EQ(Names(route.m_legs), expected);
  }
}

TEST_F(WorldMapRoutes, TheRouteStaysWhileTheHoverMovesBetweenMembers) {
  CFlyingShipRouteInfo ships(0);
  ASSERT_TRUE(UpdateAirshipRoute(Map("izlude.rsw"), ships, 0.1f, nullptr));
  EXPECT_EQ(ships.m_active, 1);
  ASSERT_TRUE(UpdateAirshipRoute(Map("yuno.rsw"), ships, 0.1f, nullptr));
  EXPECT_EQ(ships.m_legs.front().name, "izlude.rsw") << "the legs that start at izlude stay";
  EXPECT_FALSE(UpdateAirshipRoute(Map("geffen.rsw"), ships, 0.1f, nullptr));
  EXPECT_EQ(ships.m_active, 0);
  EXPECT_EQ(ships.m_built, 0);
  ASSERT_TRUE(UpdateAirshipRoute(Map("yuno.rsw"), ships, 0.1f, nullptr));
  EXPECT_EQ(ships.m_legs.front().name, "yuno.rsw");
}

TEST_F(WorldMapRoutes, TheShipMovesTwoHundredPixelsASecondAndWraps) {
  CFlyingShipRouteInfo ships(0);
  int wraps = 0;
  // izlude (x 160) to yuno (x 120): 40 pixels; then yuno to ra_fild12 (x 200): 80; back: 40.
  ASSERT_TRUE(UpdateAirshipRoute(Map("izlude.rsw"), ships, 0.1f, [&] { ++wraps; }));
  EXPECT_FLOAT_EQ(ships.m_segmentLength, 40.0f);
  EXPECT_FLOAT_EQ(ships.m_fraction, 0.5f);
  for (int i = 0; i < 200; ++i) {
    UpdateAirshipRoute(Map("izlude.rsw"), ships, 0.1f, [&] { ++wraps; });
    ASSERT_FALSE(std::isnan(ships.m_fraction));
    ASSERT_GE(ships.m_segment, 0);
    ASSERT_LE(ships.m_segment, 2);
  }
  EXPECT_GT(wraps, 0);
}

TEST_F(WorldMapRoutes, LegsSharingACentreAndShortRoutesDrawNothing) {
  InstanceCWorldViewData().m_worlds[0]->DeleteFields();
  auto& world = *InstanceCWorldViewData().m_worlds[0];
  // Of izlude's route world 0 holds ra_fild12 only: one leg, not animated.
  world.AddMap(150, "ra_fild12.rsw",
               std::make_unique<CWorldViewMap>(WorldViewRect{50, 0, 60, 10}, "ra_fild12.rsw", "", ""));
  const CWorldViewMap outside(WorldViewRect{0, 0, 10, 10}, "izlude.rsw", "", "");
  CFlyingShipRouteInfo single(0);
  EXPECT_FALSE(UpdateAirshipRoute(&outside, single, 0.1f, nullptr));
  EXPECT_EQ(single.m_legs.size(), 1u);
  EXPECT_EQ(single.m_active, 0);
  // The route's start and return lie on one map: a segment of no length.
  world.AddMap(150, "izlude.rsw", std::make_unique<CWorldViewMap>(WorldViewRect{0, 0, 10, 10}, "izlude.rsw", "", ""));
  world.DeleteFields();
  world.AddMap(150, "izlude.rsw", std::make_unique<CWorldViewMap>(WorldViewRect{0, 0, 10, 10}, "izlude.rsw", "", ""));
  CFlyingShipRouteInfo lonely(0);
  EXPECT_FALSE(UpdateAirshipRoute(world.FindMapByName("izlude.rsw"), lonely, 0.1f, nullptr));
  EXPECT_EQ(lonely.m_legs.size(), 2u) << "izlude twice: the start and the return";
  EXPECT_FLOAT_EQ(lonely.m_fraction, 0.0f) << "both legs share a centre: no division";
  world.AddMap(150, "yuno.rsw", std::make_unique<CWorldViewMap>(WorldViewRect{0, 0, 10, 10}, "yuno.rsw", "", ""));
  CFlyingShipRouteInfo stacked(0);
  EXPECT_FALSE(UpdateAirshipRoute(world.FindMapByName("yuno.rsw"), stacked, 0.1f, nullptr));
  EXPECT_FALSE(std::isnan(stacked.m_fraction));
}

}  // namespace
