#pragma once
// The navigation's route and guidance tests: a navigation manager with maps built in the test, a
// world whose walkable grid the test shapes, a ground that records what is laid on its cells and a
// player cell the test moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "context/playerstate.h"
#include "navigation/navihooks.h"
#include "navigation/navimgr.h"
#include "resources/attrres.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "support/world_fixture.h"
#include "world/ground.h"
#include "world/world.h"

namespace kestest {

// Every textured cell and cell sprite laid on the ground.
class RecordingNaviGround : public C3dGround {
 public:
  struct Cell {
    int32_t x = 0;
    int32_t y = 0;
    uint32_t colour = 0;
    CTexture* texture = nullptr;
  };
  void RenderTexturedCell(const CMatrix&, int32_t x, int32_t y, uint32_t colour, CTexture* texture,
                          const float[4][2]) override {
    arrows.push_back({x, y, colour, texture});
  }
  void RenderCellSprite(const CMatrix&, int32_t x, int32_t y, uint32_t colour, CTexture* texture) override {
    sprites.push_back({x, y, colour, texture});
  }
  void Clear() override {
    arrows.clear();
    sprites.clear();
  }
  std::vector<Cell> arrows;
  std::vector<Cell> sprites;
};

class NaviWorldTest : public UiHarness {
 protected:
  static constexpr int32_t kGridSize = 60;

  void SetUp() override {
    UiHarness::SetUp();
    CNaviMgr::DestroyInstance();
    ASSERT_TRUE(CNaviMgr::CreateInstance());
    attr = FlatAttr(kGridSize, kGridSize);
    world.m_attr = attr.get();
    ContextPlayer()->m_currentMapName = "field";
    NaviHooks& hooks = GetNaviHooks();
    hooks.world = [this]() -> CWorld* { return gameRuns ? &world : nullptr; };
    hooks.ground = [this]() -> C3dGround* { return &ground; };
    hooks.playerCell = [this](int32_t& x, int32_t& y) {
      x = playerX;
      y = playerY;
      return gameRuns;
    };
  }
  void TearDown() override {
    GetNaviHooks().Reset();
    world.m_attr = nullptr;
    CNaviMgr::DestroyInstance();
    UiHarness::TearDown();
  }
  CNaviMgr& Navi() { return *InstanceCNaviMgr(); }

  CNaviMapInfo* AddMap(const std::string& name, int32_t kind = CNaviMapInfo::kOrdinaryKind) {
    auto map = std::make_unique<CNaviMapInfo>(Navi().GetMapCount(), name, name + " town", kGridSize, kGridSize, kind);
    CNaviMapInfo* kept = map.get();
    Navi().AddMap(std::move(map));
    return kept;
  }
  CNavi_Link* AddLink(CNaviMapInfo* from, int32_t x, int32_t y, CNaviMapInfo* to, int32_t toX, int32_t toY,
                      int32_t type = navitype::kLink, const char* name = "warp") {
    auto link = std::make_unique<CNavi_Link>(type, 0, name, "", x, y, from, to, toX, toY);
    CNavi_Link* kept = link.get();
    from->AddLink(std::move(link));
    return kept;
  }
  CNavi_Object* AddNpc(CNaviMapInfo* map, const char* name, int32_t x, int32_t y) {
    auto npc = std::make_unique<CNavi_Object>(navitype::kNpcDefault, -1, name, "", x, y, map);
    CNavi_Object* kept = npc.get();
    map->AddNpc(std::move(npc));
    return kept;
  }
  // A request the way a link gives it: the target is set, the route searched.
  bool Request(const std::string& map, int32_t kind, int32_t x, int32_t y, uint8_t options = 0, int32_t monster = 0) {
    return Navi().StartNaviByLink({map, kind, options, 1, x, y, monster});
  }
  // Cells of type 1 block the path search.
  void SetCellType(int32_t x, int32_t y, int32_t type) {
    if (const CAttrCell* cell = attr->GetCell(x, y)) const_cast<CAttrCell*>(cell)->type = type;
  }
  // A closed square ring of blocked cells around (x, y), radius cells out.
  void Wall(int32_t x, int32_t y, int32_t radius, int32_t type = 1) {
    for (int32_t d = -radius; d <= radius; ++d) {
      SetCellType(x + d, y - radius, type);
      SetCellType(x + d, y + radius, type);
      SetCellType(x - radius, y + d, type);
      SetCellType(x + radius, y + d, type);
    }
  }
  // The chat lines since then, without the loader's notices of missing art (three lines each): the
  // windows the navigation opens draw pictures the tests do not provide.
  std::vector<std::string> NewChatLines(size_t from) const {
    const std::vector<std::string>& lines = InstanceUIWindowMgr()->ChatLines();
    std::vector<std::string> kept;
    for (size_t i = std::min(from, lines.size()); i < lines.size(); ++i) {
      if (lines[i] == "Resource File Loading fail") i += 2;
      else kept.push_back(lines[i]);
    }
    return kept;
  }

  ScopedClientContext context;
  std::unique_ptr<C3dAttr> attr;
  CWorld world;
  RecordingNaviGround ground;
  bool gameRuns = true;
  int32_t playerX = 10;
  int32_t playerY = 10;
};

}  // namespace kestest
