// The ground circle (112) on the ground of a loaded map: its seven by seven half cells, each laid
// twice, follow the attribute grid round the cell under the primitive, and those past the map's
// edge are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/player.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "support/world_fixture_load.h"
#include "world/ground.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kCircleType = 112;
constexpr int32_t kCircleEffect = 1580;

class GroundCircleTest : public kestest::WorldLoadTest {
 protected:
  void SetUp() override {
    WorldLoadTest::SetUp();
    BuildTrigTables();
    Write(kestest::TestMapSpec{});
    world.LoadMap();
    ActorHooks.world = [this] { return &world; };
    ASSERT_NE(world.GetGround(), nullptr);
    ASSERT_NE(world.m_player, nullptr);
    effect = world.m_player->LaunchEffect(kCircleEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    effect->m_forceRender = true;
    view.tz = 300;  // the whole map in front of the eye
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    world.ClearObjects();
    WorldState.g_logicTickCount = 0;
    ActorHooks.Reset();
    WorldLoadTest::TearDown();
  }
  // A circle standing at (x, z), one update old.
  CEffectPrim& CircleAt(float x, float z) {
    CEffectPrim* prim = effect->LaunchEffectPrim(kCircleType, 0, 0, 0);
    prim->m_duration = 1000;
    prim->m_pos = {x, 0, z};
    PrimLayer& layer = prim->m_layers[0];
    layer.active = 1;
    layer.code = 89;
    RegisteredPrimTypes().Find(kCircleType)->step(*prim);
    return *prim;
  }
  // The ground's corners of half cell (x, y) as the test's view puts them on the screen.
  std::vector<ScreenVertex> CellCorners(int32_t x, int32_t y) const {
    CVec3 c[4];
    if (!world.GetGround()->GetSubCellCorners(c, x, y)) return {};
    std::vector<ScreenVertex> out(4);
    for (int i = 0; i < 4; ++i) graphics->renderer->ProjectVertex(c[i], view, out[static_cast<size_t>(i)]);
    return out;
  }

  CKesEffect* effect = nullptr;
  CMatrix view;
};

TEST_F(GroundCircleTest, SevenBySevenHalfCellsTwiceOnTheAttributeGridRoundThePrimitive) {
  CEffectPrim& prim = CircleAt(2, 3);
  int32_t column = 0, row = 0;
  world.GetGround()->WorldToCell(prim.m_pos.x, prim.m_pos.z, column, row);
  // (2, 3) lies in the first half of its ground cell both ways: the attribute cell (2c, 2r).
  const int32_t x0 = 2 * column - 3, y0 = 2 * row - 3;
  const size_t before = graphics->renderer->QueuedCount();
  prim.Render(view);
  ASSERT_EQ(graphics->renderer->QueuedCount() - before, 98u);
  const auto draws = Flush();
  std::vector<gfx::ScreenVertex2> laid;
  for (const auto& draw : draws) laid.insert(laid.end(), draw.vertices.begin(), draw.vertices.end());
  ASSERT_FALSE(laid.empty());
  const auto laidAt = [&](const ScreenVertex& corner, uint32_t colour) {
    for (const gfx::ScreenVertex2& v : laid) {
      if (std::abs(v.x - corner.x) < 0.01f && std::abs(v.y - corner.y) < 0.01f && v.diffuse == colour) return true;
    }
    return false;
  };
  for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x0 + 6, y0 + 6}, std::pair{x0 + 3, y0 + 3}}) {
    const std::vector<ScreenVertex> corners = CellCorners(x, y);
    ASSERT_EQ(corners.size(), 4u) << x << " " << y;
    for (const ScreenVertex& corner : corners) {
      EXPECT_TRUE(laidAt(corner, 0xAA9999FFu)) << "first pass on " << x << " " << y;
      EXPECT_TRUE(laidAt(corner, 0x559999FFu)) << "second pass on " << x << " " << y;
    }
  }
  // The far corners of the half cells just outside the circle, which it shares with none of its own.
  for (const auto& [x, y, k] : {std::tuple{x0 - 1, y0 - 1, 0}, std::tuple{x0 + 7, y0 + 7, 3}}) {
    const std::vector<ScreenVertex> corners = CellCorners(x, y);
    ASSERT_EQ(corners.size(), 4u) << x << " " << y;
    EXPECT_FALSE(laidAt(corners[static_cast<size_t>(k)], 0xAA9999FFu)) << x << " " << y;
  }
}

TEST_F(GroundCircleTest, AtTheMapsCornerOnlyTheHalfCellsOnTheMapAreLaid) {
  const C3dGround15& ground = *world.GetGround();
  const float half = ground.GetCellSize() * static_cast<float>(ground.GetWidth()) / 2;
  struct Case {
    float x, z;
    size_t quads;
  };
  // The first half cell: a quarter of the circle (4 x 4) is on the map; the last one likewise;
  // off the map nothing is; a place of no number neither.
  const Case cases[] = {{-half + 1, -half + 1, 2 * 16},
                        {half - 1, half - 1, 2 * 16},
                        {-half + 1, 0, 2 * 28},
                        {-half - 50, 0, 0},
                        {3 * half, 3 * half, 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
                        {1e30f, -1e30f, 0}};
  for (const Case& c : cases) {
    CEffectPrim& prim = CircleAt(c.x, c.z);
    const size_t before = graphics->renderer->QueuedCount();
    prim.Render(view);
    EXPECT_EQ(graphics->renderer->QueuedCount() - before, c.quads) << c.x << " " << c.z;
    graphics->renderer->ResetLists();
  }
}

}  // namespace
