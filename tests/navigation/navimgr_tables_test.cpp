// The navigation's tables read out of the data scripts' state: the maps, one query a map.
#include <gtest/gtest.h>

#include <lua.hpp>

#include "core/lua/luabridge.h"
#include "navigation/navimgr.h"
#include "support/platform_fixture.h"

namespace {

class NaviTablesTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(bridge.Open());
    CNaviMgr::DestroyInstance();
    ASSERT_TRUE(CNaviMgr::CreateInstance());
  }
  void TearDown() override {
    CNaviMgr::DestroyInstance();
    PlatformTest::TearDown();
  }
  CNaviMgr& Navi() { return *InstanceCNaviMgr(); }
  CLuaBridge bridge;
};

TEST_F(NaviTablesTest, MapsUntilTheScriptNamesNoneThenTheCurrentMap) {
  ASSERT_EQ(luaL_dostring(bridge.GetState(), R"(
Maps = { { "izlude", "Izlude", 1, 200, 210 }, { "prontera", "Prontera", 0, 300, 310 } }
function queryNavi_MapInfo(i)
  local m = Maps[i]
  if m == nil then return nil, nil, 0, 0, 0 end
  return m[1], m[2], m[3], m[4], m[5]
end
)"),
            0);
  EXPECT_TRUE(Navi().LoadTables(&bridge));
  ASSERT_EQ(Navi().GetMaps().size(), 2u);
  const NaviMapRecord& prontera = Navi().GetMaps()[1];
  EXPECT_EQ(prontera.index, 1);
  EXPECT_EQ(prontera.displayName, "Prontera");
  EXPECT_EQ(prontera.width, 300);
  EXPECT_EQ(prontera.height, 310);
  EXPECT_EQ(Navi().GetCurrentMap(), &prontera);
  EXPECT_EQ(Navi().FindMap("izlude")->kind, 1);
  EXPECT_EQ(Navi().FindMap("Izlude"), nullptr);
  EXPECT_TRUE(TakeBoxes().empty());

  // A second load starts over; without the query function it stops with its box.
  ASSERT_EQ(luaL_dostring(bridge.GetState(), "queryNavi_MapInfo = nil"), 0);
  EXPECT_TRUE(Navi().LoadTables(&bridge));
  EXPECT_TRUE(Navi().GetMaps().empty());
  EXPECT_EQ(Navi().GetCurrentMap(), nullptr);
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].text, "Map \xB7\xE7\xBE\xC6 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 1");
}

}  // namespace
