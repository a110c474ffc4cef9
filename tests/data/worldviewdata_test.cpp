// The world view: the script rows into worlds, fields and maps (the field widened by its maps, the
// field table's names, unknown maps left out, a failing row's box), the settings, the strict hit
// tests, the marks and their merged values and icon slots, the scale kept in image pixels.
#include "data/worldviewdata.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/luabridge.h"
#include "support/pack_fixture.h"

namespace {

// The scripts are the test's own text, run before the load: every script file "loads".
class WorldViewTestBridge : public CLuaBridge {
 public:
  bool LoadScript(const char* name, bool, bool) override {
    asked.emplace_back(name);
    return !failLoads;
  }
  std::vector<std::string> asked;
  bool failLoads = false;
};

constexpr const char* kWorldViewTestScript = R"(
  worlds = { {"Demo Land", "maps_a", "fields_a", "demo.bmp"}, {"Far Isle", "maps_b", "", "isle.bmp"} }
  function queryWorld_List(i)
    if i == 3 and failWorld then error("row 3") end
    local w = worlds[i]
    if w == nil then return nil end
    return w[1], w[2], w[3], w[4]
  end
  maps = {
    maps_a = { {7, "a.rsw", 10, 10, 20, 20, "A", "a"}, {7, "b.rsw", 30, 5, 40, 15, "B", "b"},
               {150, "c.rsw", 100, 100, 200, 200, "C", "c"}, {42, "d.rsw", 300, 300, 310, 310, "D", "d"},
               {150, "ghost.rsw", 120, 120, 130, 130, "", ""} },
    maps_b = { {120, "e.rsw", 0, 0, 50, 50, "E", "e"} },
  }
  function querymaptable_load(t, j)
    local r = maps[t][j]
    if r == nil then return -1, nil end
    return r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]
  end
  fields = { fields_a = { {150, 90, 90, 250, 250, "Plains", "P"}, {99, 0, 0, 1, 1, "Nowhere", "N"} } }
  function queryfieldtable_load(t, j)
    local r = fields[t][j]
    if r == nil then return -1, -1, -1, -1, -1, nil end
    return r[1], r[2], r[3], r[4], r[5], r[6], r[7]
  end
  function Get_Worldview_info_BoxLine_Color() return 1, 2, 3 end
  function Get_Worldview_info_Sreach_Alpha() return 10, 11, 12, 13, 14, 15, 16 end
  function Get_Worldview_info_Sreach_Color(slot) return slot, 0x20, 0x30 end
  function Get_Worldview_info_Run() return 0x11, 0x22, 0x33, 0x44 end
)";

class WorldView : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bridge.Open());
    data.Reset();
  }
  void Load(const std::string& before = "") {
    ASSERT_EQ(luaL_dostring(bridge.GetState(), (before + kWorldViewTestScript).c_str()), 0);
    ASSERT_TRUE(data.Load(bridge, [](const std::string& map) { return map != "ghost.rsw"; }));
  }
  const CWorldViewField& Field(size_t world, int32_t id) {
    const CWorldViewField* field = data.m_worlds[world]->FindField(id);
    EXPECT_NE(field, nullptr) << id;
    static const CWorldViewField kNone;
    return field ? *field : kNone;
  }

  kestest::ScopedMessageBoxes boxes;
  WorldViewTestBridge bridge;
  CWorldViewData data;
};

TEST_F(WorldView, TheRowsMakeWorldsFieldsAndMaps) {
  Load();
  ASSERT_EQ(data.m_worlds.size(), 2u);
  EXPECT_EQ(bridge.asked.size(), 5u);
  EXPECT_EQ(data.m_worlds[0]->m_imageName, "demo.bmp");
  const CWorldViewField& seven = Field(0, 7);
  EXPECT_EQ(seven.m_rect, (WorldViewRect{10, 5, 40, 20})) << "widened by both maps";
  EXPECT_EQ(seven.m_name, "a.rsw") << "named after its first map";
  const CWorldViewField& plains = Field(0, 150);
  EXPECT_EQ(plains.m_name, "Plains") << "the field table's row";
  EXPECT_EQ(plains.m_rect, (WorldViewRect{90, 90, 250, 250}));
  EXPECT_EQ(data.m_worlds[0]->FindField(99), nullptr) << "a row for no field is ignored";
  EXPECT_EQ(data.m_worlds[0]->FindMapByName("ghost.rsw"), nullptr) << "a map without a name of its own";
  EXPECT_EQ(data.m_worlds[0]->FindMapByName("b.rsw")->m_text2, "B");
  EXPECT_TRUE(boxes.TakeTexts().empty());
  EXPECT_EQ(data.m_settings.boxLineColour, 0x010203u);
  EXPECT_EQ(data.m_settings.runColour, 0x44112233u);
  EXPECT_EQ(data.m_searchColours[0], 0x0A002030u);
  EXPECT_EQ(data.m_searchColours[10], 0x100A2030u);
  EXPECT_EQ(data.m_searchColours[13], data.m_searchColours[3]) << "slots 11-15 copy 1-5";
  EXPECT_EQ(data.m_searchColours[7], 0xEEFFFFFFu) << "a slot without an alpha keeps its start";
}

TEST_F(WorldView, AFailingWorldRowKeepsTheWorldsReadAndShowsABox) {
  Load("failWorld = true\n");
  // Rows 1 and 2 read; row 3 fails before the list's end.
  EXPECT_EQ(data.m_worlds.size(), 2u);
  const std::vector<std::string> texts = boxes.TakeTexts();
  // The script's own error may show first; the load's box names the row.
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(texts.back().find("queryWorld_List // Line 3"), std::string::npos);
}

TEST_F(WorldView, AScriptThatDoesNotLoadReadsNothing) {
  bridge.failLoads = true;
  ASSERT_EQ(luaL_dostring(bridge.GetState(), kWorldViewTestScript), 0);
  EXPECT_FALSE(data.Load(bridge, nullptr));
  EXPECT_TRUE(data.m_worlds.empty());
  EXPECT_EQ(data.m_settings.boxLineColour, 0x00282828u);
}

TEST_F(WorldView, HitTestsAreStrictAndDungeonsSkipRegions) {
  Load();
  const WorldViewFields& fields = data.m_worlds[0]->m_fields;
  struct Case {
    int32_t x, y;
    const char* map;  // null: none
    const char* dungeon;
  };
  const Case cases[] = {
      {15, 15, "a.rsw", "a.rsw"},   {10, 15, nullptr, nullptr},  // the left edge
      {35, 10, nullptr, nullptr},                                // field 7's test is its first map
      {150, 150, "c.rsw", nullptr},                              // a region: passed over as a dungeon
      {305, 305, "d.rsw", "d.rsw"}, {95, 95, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const CWorldViewMap* map = FindWorldViewMapAt(fields, c.x, c.y, nullptr);
    if (c.map) {
      ASSERT_NE(map, nullptr) << c.x;
      EXPECT_EQ(map->m_mapName, c.map) << c.x;
    } else {
      EXPECT_EQ(map, nullptr) << c.x << "," << c.y;
    }
    const CWorldViewMap* dungeon = FindWorldViewDungeonAt(fields, c.x, c.y);
    EXPECT_EQ(dungeon ? dungeon->m_mapName : std::string("-"), c.dungeon ? c.dungeon : "-") << c.x;
  }
  int32_t index = -2;
  EXPECT_EQ(FindWorldViewFieldAt(fields, 95, 95, &index), data.m_worlds[0]->FindField(150));
  EXPECT_EQ(index, 1);
}

TEST_F(WorldView, MarksNeedARegionAndResultValuesMerge) {
  Load();
  EXPECT_FALSE(data.SelectMap("d.rsw")) << "only in field 42";
  EXPECT_TRUE(data.SelectMap("c.rsw"));
  EXPECT_EQ(data.m_selection.field, 1);
  EXPECT_FALSE(data.SelectMap(""));
  EXPECT_TRUE(data.AddRouteMark("e.rsw"));
  EXPECT_TRUE(data.AddRouteMark("e.rsw"));
  EXPECT_EQ(data.GetRouteMarkCount(), 1);
  EXPECT_EQ(data.GetRouteMark(0, true), nullptr) << "in another world";
  EXPECT_NE(data.GetRouteMark(0, false), nullptr);
  EXPECT_EQ(data.GetRouteMark(1, false), nullptr);

  struct Case {
    std::vector<int32_t> values;
    int32_t merged;
    int32_t slotIn, slot;
  };
  const Case cases[] = {
      {{30, 10000, 60}, 10060, 0, 14},
      {{10003}, 10003, 0, 11},
      {{120}, 120, 0, 5},
      {{60, 30}, 60, 0, 4},
      {{0}, 0, 3, 3},
      {{10000, 10000}, 10000, 0, 10},
  };
  for (const Case& c : cases) {
    data.ClearResultMarks();
    for (int32_t v : c.values) EXPECT_TRUE(data.AddResultMark("c.rsw", v));
    ASSERT_EQ(data.GetResultMarkCount(), 1);
    EXPECT_EQ(data.FindResultMark("c.rsw")->value, c.merged);
    int32_t slot = c.slotIn;
    const WorldViewRect* rect = data.GetResultMarkIcon(0, slot, true);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(slot, c.slot) << c.merged;
    EXPECT_EQ(*rect, (WorldViewRect{100, 100, 200, 200}));
  }
  EXPECT_FALSE(data.AddResultMark("nowhere.rsw", 5));
}

TEST_F(WorldView, TheScaleIsTakenFromImagePixelsEachTime) {
  Load();
  data.m_worlds[0]->m_imageWidth = 400;
  data.m_worlds[0]->m_imageHeight = 300;
  data.ScaleToScreen(800, 617);
  const CWorldViewField& seven = Field(0, 7);
  EXPECT_EQ(seven.m_rect, (WorldViewRect{20, 5 * 2 + 17, 80, 20 * 2 + 17}));
  data.ScaleToScreen(400, 317);
  EXPECT_EQ(seven.m_rect, (WorldViewRect{10, 5 + 17, 40, 20 + 17})) << "not scaled twice";
  EXPECT_EQ(data.m_worlds[1]->m_fields[0]->m_rect, (WorldViewRect{0, 0, 50, 50})) << "no picture size: unscaled";
}

TEST(WorldViewRules, ScreenClassesAndTheClampedWorld) {
  CWorldViewData data;
  const std::pair<int32_t, int32_t> widths[] = {{640, 0}, {641, 1}, {800, 1}, {1024, 2}, {1025, 3}, {600, 3}};
  for (const auto& [width, screenClass] : widths) {
    data.UpdateScreenClass(width);
    EXPECT_EQ(data.m_screenClass, screenClass) << width;
  }
  EXPECT_EQ(data.ClampCurrentWorld(), -1);
  for (int i = 0; i < 3; ++i) data.m_worlds.push_back(std::make_unique<CWorldViewWorld>());
  data.m_currentWorld = 9;
  EXPECT_EQ(data.ClampCurrentWorld(), 2);
  EXPECT_EQ(data.m_currentWorld, 2);
}

TEST(WorldViewRules, TheWorldPictureDrawnIsTheClampedWorlds) {
  CWorldViewData data;
  EXPECT_EQ(data.DrawWorldImage(0, 17, 800, 583), -1) << "nothing without a world";
  for (int i = 0; i < 3; ++i) data.m_worlds.push_back(std::make_unique<CWorldViewWorld>("W", "w.bmp"));
  const std::pair<int32_t, int32_t> worlds[] = {{9, 2}, {-4, 0}, {1, 1}};
  for (const auto& [current, drawn] : worlds) {
    data.m_currentWorld = current;
    EXPECT_EQ(data.DrawWorldImage(0, 17, 800, 583), drawn) << current;
    EXPECT_EQ(data.m_currentWorld, drawn) << "stored";
  }
}

}  // namespace
