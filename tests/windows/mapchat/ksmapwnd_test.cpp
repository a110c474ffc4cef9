// The world map window on the real window manager: party markers (shared per map, the player's
// without a party, members of unknown maps dropped), the hover under the mouse and its stillness,
// a click's target (the name shortened, four characters sent whole), a dungeon's floor list and its
// pick, the search bar beside the navigation window, the info toggle and the world chooser, and the
// world view kept in step with the navigation.
#include "windows/mapchat/ksmapwnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "context/partystate.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "support/context_fixture.h"
#include "support/ui_bitmaps.h"
#include "support/ui_harness.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uibutton.h"
#include "windows/mapchat/worldmaphooks.h"
#include "windows/mapchat/worldviewsync.h"

namespace {

// The picture is as large as the screen below the title strip: image pixels are screen pixels 17
// lower.
constexpr int kMapTestStrip = 17;

struct MapTestTarget {
  std::string name;
  int32_t kind = 0;
  int32_t flag = 0;
};

class WorldMapWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    bitmaps = std::make_unique<kestest::ScopedUiBitmaps>(dir.Path());
    bitmaps->Add("demoland.bmp", kScreenWidth, kScreenHeight - kMapTestStrip, 0x336699);
    CWorldViewData& view = InstanceCWorldViewData();
    view.Reset();
    auto world = std::make_unique<CWorldViewWorld>("Demo Land", "demoland.bmp");
    world->AddMap(
        150, "demofield.rsw",
        std::make_unique<CWorldViewMap>(WorldViewRect{120, 120, 220, 220}, "demofield.rsw", "Demo Fields", ""));
    world->AddMap(150, "prt.rsw",
                  std::make_unique<CWorldViewMap>(WorldViewRect{240, 120, 340, 220}, "prt.rsw", "P", ""));
    for (int floor = 0; floor < floors; ++floor) {
      const std::string name = "dun0" + std::to_string(floor) + ".rsw";
      world->AddMap(
          5, name,
          std::make_unique<CWorldViewMap>(WorldViewRect{500, 100, 540, 140}, name, "F" + std::to_string(floor), ""));
    }
    view.m_worlds.push_back(std::move(world));
    view.m_worlds.push_back(std::make_unique<CWorldViewWorld>("Far Isle", "isle.bmp"));
    WorldMapHooks& hooks = GetWorldMapHooks();
    hooks.Reset();
    targets.clear();
    hooks.setTargetFromMap = [this](const std::string& name, int32_t kind, int32_t flag) {
      targets.push_back({name, kind, flag});
      return true;
    };
    hooks.compact = [this] { return compact; };
    hooks.setCompact = [this](bool value) { compact = value; };
    hooks.setHiddenForWorldMap = [this](bool value) { hidden = value; };
    hooks.targetMapName = [this] { return target; };
    hooks.routeSteps = [this] { return steps; };
    hooks.resultMapNames = [this] { return results; };
    hooks.viewMode = [this] { return viewMode; };
    ContextPlayer()->m_currentMapName = "demofield";
    ContextPlayer()->SetCharacterName("Me");
  }
  void TearDown() override {
    Manager().CloseWindowById(kWindowIdComboBox);
    Manager().CloseWindowById(UIKsMapWnd::kWindowId);
    Frame();
    GetWorldMapHooks().Reset();
    InstanceCWorldViewData().Reset();
    bitmaps.reset();
    UiHarness::TearDown();
  }
  UIKsMapWnd* Open() {
    auto* map = dynamic_cast<UIKsMapWnd*>(Manager().CreateWindowById(UIKsMapWnd::kWindowId));
    EXPECT_NE(map, nullptr);
    return map;
  }
  static std::vector<std::string> MarkerNames(const UIKsMapWnd& map) {
    std::vector<std::string> lines;
    for (const CWorldViewMark& mark : map.GetPartyMarkers()) {
      std::string line = mark.mapName + ":";
      for (const std::string& name : mark.texts) line += " " + name;
      lines.push_back(line);
    }
    return lines;
  }
  void AddMember(const std::string& name, const std::string& mapName, int32_t offline = 0) {
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_name = name;
    member.m_mapName = mapName;
    member.m_isOffline = offline;
    ContextParty()->m_partyList.push_back(member);
  }

  kestest::ScopedClientContext context;
  std::unique_ptr<kestest::ScopedUiBitmaps> bitmaps;
  int floors = 3;
  std::vector<MapTestTarget> targets;
  bool compact = true;
  bool hidden = false;
  std::string target;
  std::vector<WorldMapRouteStep> steps;
  std::vector<std::string> results;
  int32_t viewMode = 0;
};

TEST_F(WorldMapWindow, ItCoversTheScreenWithItsRectanglesScaledBelowTheStrip) {
  UIKsMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetWidth(), kScreenWidth);
  EXPECT_EQ(map->GetHeight(), kScreenHeight);
  const CWorldViewMap* field = InstanceCWorldViewData().m_worlds[0]->FindMapByName("demofield.rsw");
  EXPECT_EQ(field->m_rect, (WorldViewRect{120, 120 + kMapTestStrip, 220, 220 + kMapTestStrip}));
  Manager().CloseWindowById(UIKsMapWnd::kWindowId);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(field->m_rect, (WorldViewRect{120, 120 + kMapTestStrip, 220, 220 + kMapTestStrip}))
      << "the same display scales nothing again";
  CWorldViewData& view = InstanceCWorldViewData();
  view.PrepareImages(kScreenWidth * 2, (kScreenHeight - kMapTestStrip) * 2 + kMapTestStrip);
  EXPECT_EQ(field->m_rect, (WorldViewRect{240, 240 + kMapTestStrip, 440, 440 + kMapTestStrip}));
  EXPECT_EQ(view.m_screenClass, 3);
  view.PrepareImages(kScreenWidth, kScreenHeight);
  EXPECT_EQ(field->m_rect, (WorldViewRect{120, 120 + kMapTestStrip, 220, 220 + kMapTestStrip}))
      << "a new display scales the image pixels again";
}

TEST_F(WorldMapWindow, PartyMarkersAreSharedPerMapAndFallBackToThePlayer) {
  struct Case {
    std::vector<std::tuple<std::string, std::string, int32_t>> members;
    std::vector<std::string> markers;
  };
  const Case cases[] = {
      {{}, {"demofield.rsw: Me"}},
      {{{"Me", "prt.rsw", 0}, {"Ann", "prt.rsw", 0}, {"Bob", "nowhere.rsw", 0}, {"Cid", "demofield.rsw", 1}},
       {"prt.rsw: Me Ann"}},
      {{{"Ann", "dun01.rsw", 0}, {"Bob", "demofield.rsw", 0}}, {"dun01.rsw: Ann", "demofield.rsw: Bob"}},
  };
  for (const Case& c : cases) {
    ContextParty()->m_partyList.clear();
    for (const auto& [name, mapName, offline] : c.members) AddMember(name, mapName, offline);
    UIKsMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(MarkerNames(*map), c.markers);
    map->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
    EXPECT_EQ(MarkerNames(*map), c.markers) << "a refresh rebuilds, not adds";
    Manager().CloseWindowById(UIKsMapWnd::kWindowId);
    Frame();
  }
}

TEST_F(WorldMapWindow, TheHoverFollowsTheMouseOnlyWhenItMoves) {
  UIKsMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  MoveTo(150, 150 + kMapTestStrip);
  Frame();
  ASSERT_TRUE(map->GetHoveredMap().has_value());
  EXPECT_EQ(map->GetHoveredMap()->mapName, "demofield.rsw");
  EXPECT_EQ(map->GetHoveredMap()->fieldId, 150);
  ASSERT_NE(map->GetHoveredMarker(), nullptr) << "the player's marker lies under the mouse";
  map->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  EXPECT_FALSE(map->GetHoveredMap().has_value()) << "a refresh drops the hover";
  MoveTo(150, 150 + kMapTestStrip);
  Frame();
  EXPECT_FALSE(map->GetHoveredMap().has_value()) << "the same position searches nothing again";
  MoveTo(260, 150 + kMapTestStrip);
  Frame();
  ASSERT_TRUE(map->GetHoveredMap().has_value());
  EXPECT_EQ(map->GetHoveredMap()->mapName, "prt.rsw");
  map->Invalidate();
  map->Render(false);
  ASSERT_TRUE(map->GetPreviewBox().has_value());
  EXPECT_EQ(map->GetPreviewBox()->a, 340 + 10);
  EXPECT_EQ(map->GetPreviewBox()->b, 120 + kMapTestStrip + 10);
  MoveTo(10, 400);
  Frame();
  EXPECT_FALSE(map->GetHoveredMap().has_value());
}

// The preview's file name comes from script data: a map name that climbs out of the folder forms
// no path.
TEST_F(WorldMapWindow, OnlyAPlainMapNameFormsThePreviewsPath) {
  InstanceCWorldViewData().m_worlds[0]->AddMap(
      150, "..\\up.rsw", std::make_unique<CWorldViewMap>(WorldViewRect{120, 300, 220, 400}, "..\\up.rsw", "Up", ""));
  UIKsMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  const std::pair<int, bool> hovers[] = {{150 + kMapTestStrip, true}, {350 + kMapTestStrip, false}};
  for (const auto& [y, previewed] : hovers) {
    MoveTo(150, y);
    Frame();
    ASSERT_TRUE(map->GetHoveredMap().has_value()) << y;
    map->Invalidate();
    map->Render(false);
    EXPECT_EQ(map->GetPreviewTexture() != nullptr, previewed) << map->GetHoveredMap()->mapName;
  }
}

TEST_F(WorldMapWindow, AClickOnAMapGivesTheNavigationItsShortName) {
  UIKsMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  Click(150, 150 + kMapTestStrip);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].name, "demofield");
  EXPECT_EQ(targets[0].flag, 0);
  EXPECT_FALSE(compact) << "the compact flag is cleared";
  EXPECT_TRUE(hidden) << "without the full navigation window the map's own bar shows";
  Click(10, 400);
  EXPECT_EQ(targets.size(), 1u) << "no map under the mouse";
  const std::pair<const char*, const char*> names[] = {
      {"demofield.rsw", "demofield"}, {"abcd", "abcd"}, {"a.rsw", "a"}, {".rsw", ".rsw"}, {"", ""}};
  for (const auto& [name, shortName] : names) EXPECT_EQ(UIKsMapWnd::TargetNameOf(name), shortName) << name;
}

TEST_F(WorldMapWindow, ADungeonClickListsItsFloorsAtMost160High) {
  const std::pair<int, int> heights[] = {{3, 48}, {10, 160}, {11, 160}};
  for (const auto& [count, height] : heights) {
    TearDown();
    floors = count;
    SetUp();
    UIKsMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    Click(520, 120 + kMapTestStrip);
    EXPECT_EQ(map->GetFloorCaptions().size(), static_cast<size_t>(count));
    UIWindow* list = Manager().GetOpenWindow(kWindowIdComboBox);
    ASSERT_NE(list, nullptr) << count;
    EXPECT_EQ(list->GetHeight(), height) << count;
    EXPECT_TRUE(targets.empty()) << "a dungeon click picks no map yet";
    map->HandleMessage(list, kWndMsgEntryPicked, count, 0, 0, 0);
    EXPECT_TRUE(targets.empty()) << "a row past the floors is ignored";
    map->HandleMessage(list, kWndMsgEntryPicked, 1, 0, 0, 0);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].name, "dun01");
  }
}

TEST_F(WorldMapWindow, TheSearchBarStepsAsideForTheFullNavigationWindow) {
  AddWindowOfId(kWindowIdNavigationV4, "navigation", 500, 100, 200, 300);
  compact = false;
  UIKsMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetSearchField()->GetX(), -100);
  EXPECT_EQ(map->GetSearchButton()->GetX(), -100);
  EXPECT_FALSE(hidden);
  compact = true;
  map->LayoutSearchBar();
  EXPECT_EQ(map->GetSearchField()->GetX(), 131);
  EXPECT_EQ(map->GetSearchButton()->GetX(), 335);
  EXPECT_EQ(map->GetListButton()->GetX(), 375);
  EXPECT_TRUE(hidden);
  Manager().CloseWindowById(UIKsMapWnd::kWindowId);
  EXPECT_FALSE(hidden) << "the navigation window shows again";
}

TEST_F(WorldMapWindow, TheSearchFieldTargetsItsTextAndAnEmptyOneNothing) {
  UIKsMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  map->HandleMessage(nullptr, kWndMsgCommand, UIKsMapWnd::kSearchButtonId, 0, 0, 0);
  EXPECT_TRUE(targets.empty());
  map->GetSearchField()->SetText("prontera");
  map->HandleMessage(map->GetSearchField(), kWndMsgEnter, 0, 0, 0, 0);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].name, "prontera");
  EXPECT_EQ(targets[0].flag, 1);
}

TEST_F(WorldMapWindow, TheInfoToggleAndTheWorldChooser) {
  UIKsMapWnd* map = Open();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetShowInfo(), 0);
  map->HandleMessage(nullptr, kWndMsgCommand, UIKsMapWnd::kInfoCheckId, 0, 0, 0);
  EXPECT_EQ(map->GetShowInfo(), 1);
  map->HandleMessage(nullptr, kWndMsgCommand, UIKsMapWnd::kInfoCheckId, 0, 0, 0);
  EXPECT_EQ(map->GetShowInfo(), 0);
  map->HandleMessage(map->GetWorldChooser(), kWndMsgEntryPicked, 1, 0, 0, 0);
  EXPECT_EQ(InstanceCWorldViewData().m_currentWorld, 1);
  MoveTo(150, 150 + kMapTestStrip);
  Frame();
  EXPECT_FALSE(map->GetHoveredMap().has_value()) << "the other world has no maps there";
}

TEST_F(WorldMapWindow, TheWorldViewFollowsTheNavigation) {
  CWorldViewData& view = InstanceCWorldViewData();
  steps = {{"prt", 30}, {"", 5}, {"demofield", 10000}, {"prt", 60}};
  RefreshRoute(nullptr);
  ASSERT_EQ(view.GetResultMarkCount(), 2);
  EXPECT_EQ(view.FindResultMark("prt.rsw")->value, 60);
  EXPECT_EQ(view.FindResultMark("demofield.rsw")->value, 10000);
  steps.clear();
  RefreshRoute(nullptr);
  EXPECT_EQ(view.GetResultMarkCount(), 0);

  results = {"prt", "demofield"};
  target = "demofield";
  viewMode = 0;
  ShowSearchHighlights(nullptr);
  EXPECT_EQ(view.GetRouteMarkCount(), 0) << "results show only in view mode 2";
  viewMode = WorldMapHooks::kViewResults;
  ShowSearchHighlights(nullptr);
  ASSERT_EQ(view.GetRouteMarkCount(), 2) << "the target is a result already";
  EXPECT_EQ(view.GetRouteMark(0, false)->mapName, "prt.rsw");

  ShowTargetMap(nullptr);
  EXPECT_EQ(view.m_selection.mapName, "demofield.rsw");
  target.clear();
  ShowTargetMap(nullptr);
  EXPECT_TRUE(view.m_selection.mapName.empty());
}

}  // namespace
