// The navigation's tables read out of the data scripts' state: maps, NPCs, monsters, links, NPC
// looks, the distance lists and the scrolls, one query call a record.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

#include "core/lua/luabridge.h"
#include "navigation/navimgr.h"
#include "support/platform_fixture.h"

namespace {

// Three maps; an NPC and a link on a missing map; distance entries at 1, 4 and 7 and a decoy at 2
// that the step's stride never reads; scrolls ending "NULL"/"NULL" after one named "NULL".
constexpr const char* kNaviScripts = R"(
Maps = { { "izlude", "Izlude", 5001, 200, 210 }, { "prontera", "Prontera", 5001, 300, 310 },
         { "prt_in", "Prontera Inn", 5004, 50, 50 } }
Npcs = { { "prontera", 11001, 100, 55, "Kafra", "kafra_p", 150, 160 },
         { "nowhere", 11002, 100, 55, "Lost", "", 1, 1 },
         { "izlude", 11003, 101, 77, "Guard", "", 20, 30 } }
Mobs = { { "prontera", 12001, 300, 50 * 65536 + 1002, "Poring", "PORING", 3, 0x10203 } }
Links = { { "prontera", 13001, 203, 0, "to izlude", "", 290, 150, "izlude", 10, 100 },
          { "prontera", 13002, 200, 0, "to inn", "", 100, 100, "prt_in", 5, 5 },
          { "izlude", 13003, 207, 0, "to prontera", "", 5, 100, "prontera", 280, 150 },
          { "izlude", 13004, 200, 0, "to nowhere", "", 6, 6, "nowhere", 1, 1 } }
Picks = { { "prontera", 150, 160, 4, 1, 2, 3, 4, 5, 6, 7, 8 }, { "prontera", 1, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9 } }
Distances = { [1] = { "prontera", { 13001 } }, [2] = { "izlude", { 13003 } },
              [4] = { "izlude", { 13003 } }, [7] = { "prt_in", {} } }
Passes = { [13001] = { { "P", 13002, 40 }, { "E", 13003, 7 }, { "X", 1, 1 }, { "E", 99, 1 }, { "NULL", 0, 0 } },
           [13003] = { { "E", 13001, 9 }, { "NULL", 0, 0 } } }
NpcDistances = { [1] = { "prontera", { 11001 } } }
NpcPasses = { { "prontera", 13001, 12 }, { "scrolls", 14001, 3 }, { "prontera", 0, 0 } }
Scrolls = { { "Fly Wing", 14001, 5, "izlude", 50, 60 }, { "NULL", 14002, 5, "prontera", 1, 2 },
            { "lost", 14003, 5, "nowhere", 1, 2 }, { "NULL", 0, 0, "NULL", 0, 0 } }
ScrollPasses = { [1] = { { 13003, 4 }, { 0, 0 } } }
calls = {}
local unpack = table.unpack or unpack
local function count(name) calls[name] = (calls[name] or 0) + 1 end
function queryNavi_MapInfo(i) local m = Maps[i]
  if m == nil then return nil, nil, 0, 0, 0 end return m[1], m[2], m[3], m[4], m[5] end
local function object(list, i) count("object") local o = list[i]
  if o == nil then return nil, 0, 0, 0, nil, nil, 0, 0 end return o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8] end
function queryNavi_NpcInfo(i) return object(Npcs, i) end
function queryNavi_MobInfo(i) return object(Mobs, i) end
function queryNavi_LinkInfo(i) local l = Links[i]
  if l == nil then return nil, 0, 0, 0, nil, nil, 0, 0, nil, 0, 0 end return unpack(l) end
function queryNavi_PickNpc(i) local p = Picks[i]
  if p == nil then return nil, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 end return unpack(p) end
function queryNavi_Distance_Map(i) count("distance " .. i) local d = Distances[i]
  if d == nil then return nil, 0 end return d[1], #d[2] end
function queryNavi_Distance_Link(i, j) return Distances[i][2][j] end
function queryNavi_Distance_Pass(i, j, k) return unpack(Passes[Distances[i][2][j]][k]) end
function queryNavi_NpcDistance_Map(i) local d = NpcDistances[i] if d == nil then return nil, 0 end return d[1], #d[2] end
function queryNavi_NpcDistance_Link(i, j) return NpcDistances[i][2][j] end
function queryNavi_NpcDistance_Pass(i, j, k) return unpack(NpcPasses[k]) end
function queryNavi_Scroll(i) count("scroll") return unpack(Scrolls[i]) end
function queryNavi_Scroll_Pass(w, k) local p = ScrollPasses[w] if p == nil then return 0, 0 end return unpack(p[k]) end
)";

class NaviTablesTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(bridge.Open());
    CNaviMgr::DestroyInstance();
    ASSERT_TRUE(CNaviMgr::CreateInstance());
    ASSERT_EQ(luaL_dostring(bridge.GetState(), kNaviScripts), 0);
  }
  void TearDown() override {
    CNaviMgr::DestroyInstance();
    PlatformTest::TearDown();
  }
  CNaviMgr& Navi() { return *InstanceCNaviMgr(); }
  void Run(const char* chunk) { ASSERT_EQ(luaL_dostring(bridge.GetState(), chunk), 0) << chunk; }
  int64_t Calls(const char* name) {
    lua_State* L = bridge.GetState();
    lua_getglobal(L, "calls");
    lua_getfield(L, -1, name);
    const int64_t calls = lua_tointeger(L, -1);
    lua_pop(L, 2);
    return calls;
  }
  CLuaBridge bridge;
};

TEST_F(NaviTablesTest, EveryStepFillsItsRecords) {
  EXPECT_TRUE(Navi().LoadTables(&bridge));
  EXPECT_TRUE(TakeBoxes().empty());
  ASSERT_EQ(Navi().GetMapCount(), 3);
  CNaviMapInfo& prontera = *Navi().FindMap("prontera");
  CNaviMapInfo& izlude = *Navi().FindMap("izlude");
  EXPECT_EQ(prontera.GetIndex(), 1);
  EXPECT_EQ(prontera.GetDisplayName(), "Prontera");
  EXPECT_EQ(prontera.GetWidth(), 300);
  EXPECT_EQ(prontera.GetHeight(), 310);
  EXPECT_EQ(Navi().GetCurrentMapCache(), &prontera);
  EXPECT_EQ(Navi().FindMap("Prontera"), nullptr);

  // The NPC on a missing map is dropped; the link to a missing map too.
  EXPECT_EQ(prontera.GetNpcCount() + izlude.GetNpcCount(), 2);
  ASSERT_EQ(prontera.GetMobCount(), 1);
  EXPECT_EQ(prontera.GetLinkCount(), 2);
  EXPECT_EQ(izlude.GetLinkCount(), 1);
  const CNavi_Object& poring = *prontera.FindMob(12001, true);
  EXPECT_EQ(poring.GetJob(), 1002);
  EXPECT_EQ(poring.GetAmount(), 50);
  EXPECT_EQ(poring.GetSecondName(), "PORING");
  // Types are stored as the script gives them.
  EXPECT_EQ(izlude.FindLink(13003, true)->GetType(), 207);

  // The look goes to the NPC at that cell; the row of a cell without one is skipped.
  const CNavi_Object& kafra = *prontera.FindNpc(11001, true);
  for (int i = 0; i < CNavi_Object::kAppearanceCount; ++i) EXPECT_EQ(kafra.appearance[i], i == 0 ? 4 : i);

  // "P" joins the pass list, "E" the exits, unknown kinds and ids nothing; the decoy at 2 is unread.
  const CNavi_Link& toIzlude = *prontera.FindLink(13001, true);
  EXPECT_EQ(toIzlude.GetPasses(), (std::vector<CNaviPass>{{prontera.FindLink(13002, true), 40}}));
  EXPECT_EQ(toIzlude.GetExits(), (std::vector<CNaviPass>{{izlude.FindLink(13003, true), 7}}));
  EXPECT_EQ(izlude.FindLink(13003, true)->GetExitCount(), 1);
  EXPECT_EQ(Calls("distance 2"), 0);
  EXPECT_EQ(Calls("distance 4"), 1);
  EXPECT_EQ(Calls("distance 10"), 1);

  // Scrolls: the one named "NULL" stays, the one to a missing map goes, "NULL"/"NULL" ends.
  ASSERT_EQ(Navi().GetScrollLinkCount(), 2);
  const CNavi_Link& wing = *Navi().FindScrollLinkByName("Fly Wing");
  EXPECT_EQ(wing.GetType(), navitype::kScroll);
  EXPECT_EQ(wing.GetExits(), (std::vector<CNaviPass>{{izlude.FindLink(13003, true), 4}}));
  EXPECT_EQ(Calls("scroll"), 4);
  // The NPC's distances: a link of its map; a name that names no map asks for a scroll, and the
  // scrolls are read after the distances.
  EXPECT_EQ(kafra.GetPasses(), (std::vector<CNaviPass>{{prontera.FindLink(13001, true), 12}}));
}

TEST_F(NaviTablesTest, WithoutTheMapQueryOneBoxThenTheOtherStepsStillRun) {
  Run("queryNavi_MapInfo = nil");
  EXPECT_TRUE(Navi().LoadTables(&bridge));
  EXPECT_EQ(Navi().GetMapCount(), 0);
  EXPECT_EQ(Navi().GetScrollLinkCount(), 0);
  EXPECT_EQ(Navi().GetCurrentMapCache(), nullptr);
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].text, "Map \xB7\xE7\xBE\xC6 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 1");
  EXPECT_EQ(Calls("scroll"), 4);
  EXPECT_GT(Calls("object"), 0);
}

struct PassFault {
  const char* chunk;
  const char* text;
};

class NaviTablesPassTest : public NaviTablesTest, public testing::WithParamInterface<PassFault> {};

// A pass call that always fails would never reach its end mark: its list ends with one box.
TEST_P(NaviTablesPassTest, AFailingPassEndsItsListWithOneBox) {
  Run(GetParam().chunk);
  EXPECT_TRUE(Navi().LoadTables(&bridge));
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, GetParam().text);
  // The later steps still ran.
  EXPECT_NE(Navi().FindScrollLinkByName("Fly Wing"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, NaviTablesPassTest,
    testing::Values(PassFault{"queryNavi_Distance_Pass = nil; Distances = { [1] = { 'prontera', { 13001 } } }",
                              "\xBF\xF6\xC7\xC1 \xB1\xE6 \xC1\xA4\xBA\xB8 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 1"},
                    PassFault{"queryNavi_NpcDistance_Pass = nil",
                              "Npc \xBF\xF6\xC7\xC1 \xB1\xE6 \xC1\xA4\xBA\xB8 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 1"},
                    PassFault{"queryNavi_Scroll_Pass = nil; Scrolls = { Scrolls[1], Scrolls[4] }",
                              "Scroll \xC1\xA4\xBA\xB8 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 1"}));

// A list whose calls succeed but never give the end mark stops at the pass cap.
TEST_F(NaviTablesTest, APassListWithoutItsEndMarkStops) {
  Run("function queryNavi_Scroll_Pass(w, k) return 13003, 1 end");
  EXPECT_TRUE(Navi().LoadTables(&bridge));
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_GT(Navi().FindScrollLinkByName("Fly Wing")->GetExitCount(), 1000);
}

}  // namespace
