// The sprite figures: every layer of the outward sprites drawn at its offset, the afterimages' and
// standing figures' fades, and the ground decal sized by its caster only under its own effect and
// moved by its screen offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "actors/renderobject.h"
#include "effects/primitives/primtypetest.h"
#include "effects/primitives/spriteprims.h"
#include "support/gfx_fixture.h"
#include "support/sprite_writers.h"

namespace {

class FiguresTest : public kestest::PrimTypeTest {
 protected:
  void SetUp() override {
    PrimTypeTest::SetUp();
    spr = MakeSpr(8, 8);
    kestest::ActFileDesc desc;
    kestest::ActMotionDesc shown;
    shown.layers.push_back({});
    desc.actions = {{shown, shown}};
    act = MakeAct(desc);
    ASSERT_NE(act, nullptr);
  }
  CEffectPrim& Figure(int32_t type, int32_t duration = 200) {
    CEffectPrim& prim = Launch(type, duration);
    prim.UseResources(spr, act);
    prim.m_pos = master->m_pos;
    prim.InitSegments();
    return prim;
  }
  CSprRes* spr = nullptr;
  CActRes* act = nullptr;
};

TEST_F(FiguresTest, EveryLayerOfTheOutwardSpritesIsDrawnAtItsOffsetActiveOrNot) {
  CEffectPrim& prim = Figure(167);
  prim.m_flags |= 0x200;
  for (int32_t k = 0; k < 4; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = k < 2 ? 1 : 0;
    layer.code = static_cast<int16_t>(90 * k);
    layer.values[0] = 0.3f;
    layer.bytes[0] = static_cast<uint8_t>(k == 3 ? 4 : k % 2);
  }
  EXPECT_EQ(Drawn(prim), 8u) << "four layers, a figure and an outline each";
  prim.m_layers[3].points[0] = 1e6f;
  EXPECT_EQ(Drawn(prim), 6u) << "the inactive layer 3 moved off the screen with its offset";
  Step(prim);
  EXPECT_NEAR(prim.m_layers[0].points[0], 0.3f, 1e-6f);
  EXPECT_EQ(prim.m_layers[2].points[0], 0.0f) << "only active layers move";
}

TEST_F(FiguresTest, AfterimagesFadeInByEachActiveLayerUpToTheirKindsCeiling) {
  struct Case {
    uint8_t kind;
    float afterOne, ceiling;
  };
  for (const Case& c : {Case{0, 4, 10}, Case{2, 12, 100}}) {
    CEffectPrim& prim = Figure(152, 300);
    prim.m_alpha = 0;
    for (PrimLayer& layer : prim.m_layers) {
      layer.active = 1;
      layer.scale = 2;
      layer.bytes[0] = c.kind;
    }
    Step(prim);
    EXPECT_EQ(prim.m_alpha, c.afterOne) << int{c.kind};
    Step(prim, 28);
    EXPECT_EQ(prim.m_alpha, c.ceiling) << int{c.kind};
    EXPECT_EQ(Drawn(prim), 4u * 3 * 2) << "three afterimages with a glow, for each layer";
    prim.m_layers[0].counter = 270;
    Step(prim);
    EXPECT_EQ(prim.m_alpha, c.ceiling - 3) << "the last 30 ticks fade";
  }
}

TEST_F(FiguresTest, StandingFiguresReach150After30TicksAndFade50BeforeTheirEnd) {
  CEffectPrim& prim = Figure(153, 200);
  prim.m_alpha = 0;
  prim.m_layers[0].active = 1;
  Step(prim, 29);
  EXPECT_EQ(prim.m_alpha, 145.0f);
  Step(prim);
  EXPECT_EQ(prim.m_alpha, 150.0f);
  EXPECT_EQ(Drawn(prim), 2u) << "the figure and its glow";
  prim.m_layers[0].counter = 150;
  Step(prim);
  EXPECT_EQ(prim.m_alpha, 145.0f);
  prim.m_alpha = 0;
  EXPECT_EQ(Drawn(prim), 0u);
}

TEST_F(FiguresTest, TheGroundDecalTakesItsCastersSizeClassOnlyUnderEffect1240) {
  master->m_renderFlags |= kRenderFxShrink;
  master->m_sizeClass = 45;
  CKesEffect* sized = master->LaunchEffect(1240, {}, 0);
  ASSERT_NE(sized, nullptr);
  CEffectPrim* decal = sized->LaunchEffectPrim(168, 0, 0, 0);
  EXPECT_FLOAT_EQ(GroundDecalScale(*decal, 2.0f), 2.0f * ShrinkFactor(45));
  CEffectPrim& other = Figure(168);
  EXPECT_FLOAT_EQ(GroundDecalScale(other, 2.0f), 2.0f);
  master->m_renderFlags &= ~uint32_t{kRenderFxShrink};
  EXPECT_FLOAT_EQ(GroundDecalScale(*decal, 2.0f), 2.0f) << "a caster of its full size";
  decal->UseResources(spr, act);
  EXPECT_EQ(Drawn(*decal), 1u);
  sized->m_pos.x = 1e6f;
  EXPECT_EQ(Drawn(*decal), 0u) << "it follows its effect off the screen";
}

TEST_F(FiguresTest, TheGroundDecalMovesBothEdgesByItsScreenOffset) {
  CEffectPrim& decal = Figure(168);
  // The left and right edges of the decal's one quad as the device draws it.
  const auto edges = [&] {
    graphics->device.ClearTrace();
    EXPECT_EQ(Drawn(decal), 1u);
    graphics->renderer->DrawScene();
    const std::vector<kestest::DrawState> draws = kestest::ReplayDraws(graphics->device);
    float left = 1e9f, right = -1e9f;
    for (const kestest::DrawState& draw : draws) {
      for (const gfx::ScreenVertex2& v : draw.vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
      }
    }
    EXPECT_EQ(draws.size(), 1u);
    return std::pair{left, right};
  };
  const auto [left, right] = edges();
  decal.m_screenOffsetX = 7;
  const auto [movedLeft, movedRight] = edges();
  EXPECT_FLOAT_EQ(movedLeft, left + 7);
  EXPECT_FLOAT_EQ(movedRight, right + 7);
  decal.m_screenOffsetX = -3;
  EXPECT_FLOAT_EQ(edges().first, left - 3);
}

}  // namespace
