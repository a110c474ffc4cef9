// The tile, droplet and sprite-figure builders: the tiles' size and turn from the effect's
// parameters, the droplets' throw and colour code, the figures' frames, places and kinds, and the
// ground decal that starts over with its effect (and comes back when it ended before).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "effects/scripted/builders/builder_fixture.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/tilefigurekinds.h"
#include "effects/scripted/buildersteps.h"
#include "resources/attrres.h"
#include "support/world_fixture.h"

namespace {

using kestest::Args;
using kestest::IntArg;
using kestest::TexArg;

class TileFigureBuilderTest : public kestest::BuilderTest {
 protected:
  static void Params(CKesEffect& effect, float p0, float p1, float p2 = 0) {
    effect.m_param0.SetFloat(p0);
    effect.m_param1.SetFloat(p1);
    effect.m_param2.SetFloat(p2);
  }
};

TEST_F(TileFigureBuilderTest, EveryIdOfTheseBuildersRunsThemAndOnlyTheTilesGlowWaits) {
  const auto ids = {838, 839, 846, 851, 852, 853, 866, 868, 870, 872, 874,  876, 878,
                    915, 916, 917, 918, 922, 927, 929, 901, 923, 941, 1240, 827, 829};
  RunIds(ids);
  for (const BuilderCallLog::Call& call : BuilderCalls().calls) {
    if (call.id == 827 || call.id == 829) {
      EXPECT_EQ(call.name, "ScriptForId822");
    }
  }
  EXPECT_EQ(UnbuiltAmong({838, 839, 846, 851, 852, 853, 866, 868, 870, 872, 874, 876,
                          878, 915, 916, 917, 918, 922, 927, 929, 901, 923, 941, 1240}),
            "");
}

TEST_F(TileFigureBuilderTest, TheTilesTakeTheirSizeAndTurnFromTheEffectsParameters) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    int32_t kind;
    float p0, p1;
    float scale;
    int16_t code;
    float still;
    int32_t textures;
  };
  const Case cases[] = {
      {"water", 2, 30, 90, 30, 90, 1, 51},
      {"water, small and round", 2, 4.9f, 360, 20, 45, 1, 51},
      {"water, no numbers", 2, nan, nan, 20, 45, 1, 51},
      {"water, negative turn", 2, 5, -1, 5, 45, 1, 51},
      {"torch", 1, 30, 90, 18, 120, 0, 13},
      {"dust", 0, 30, 90, 18, 120, 0, 9},
  };
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(838);
    Params(effect, c.p0, c.p1);
    Run(effect, "ScriptForId827", Args({TexArg(""), IntArg(c.kind), IntArg(120)}), 0);
    const std::vector<CEffectPrim*> tiles = Prims(effect, 143);
    ASSERT_EQ(tiles.size(), 1u) << c.name;
    const CEffectPrim& tile = *tiles[0];
    EXPECT_EQ(tile.m_layers[0].scale, c.scale) << c.name;
    EXPECT_EQ(tile.m_layers[0].code, c.code) << c.name;
    EXPECT_EQ(tile.m_layers[0].values[2], c.still) << c.name;
    EXPECT_EQ(tile.m_layers[0].alpha, 200) << c.name;
    EXPECT_EQ(tile.m_layers[1].active, 0) << c.name;
    EXPECT_EQ(tile.m_texCount, c.textures) << c.name;
    EXPECT_EQ(tile.m_renderFlags, 5) << c.name;
    Run(effect, "ScriptForId827", Args({TexArg(""), IntArg(c.kind), IntArg(120)}), 1);
    EXPECT_EQ(Prims(effect, 143).size(), 1u) << c.name << ": frame 0 only";
  }
  CKesEffect& effect = Launch(838);
  Run(effect, "ScriptForId827", Args({TexArg(""), IntArg(2), IntArg(0)}), 0);
  EXPECT_EQ(effect.m_prim->m_texList.front(), TextureNamed("effect\\W_c_00.tga")) << "numbered from 00";
  EXPECT_EQ(effect.m_prim->m_texList.back(), TextureNamed("effect\\W_c_50.tga"));
}

TEST_F(TileFigureBuilderTest, TheWaterJetCrossFadesItsTwoTexturesSizedByTheParameters) {
  CKesEffect& effect = Launch(839);
  Params(effect, 3, 200);
  Run(effect, "ScriptForId839", Args({TexArg("effect\\W_Comp_00.tga"), TexArg("effect\\W_Comp_24.tga"), IntArg(0)}), 0);
  ASSERT_EQ(Prims(effect, 148).size(), 1u);
  const CEffectPrim& jet = *effect.m_prim;
  EXPECT_EQ(jet.m_layers[0].scale, 20.0f) << "under 5";
  EXPECT_EQ(jet.m_layers[0].code, 200);
  EXPECT_EQ(jet.m_layers[0].values[0], -2.0f);
  ASSERT_EQ(jet.m_texCount, 2);
  EXPECT_EQ(jet.m_texList[0], TextureNamed("effect\\W_Comp_00.tga"));
  EXPECT_EQ(jet.m_texList[1], TextureNamed("effect\\W_Comp_24.tga"));
}

TEST_F(TileFigureBuilderTest, TheDropletsThrowAtLeast10AndSplitTheirColourCode) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float p0, p1, p2;
    int16_t throwPower, spin;
    uint8_t red, green, blue;
  };
  for (const Case& c : {Case{25, 30, 995050, 25, 30, 99, 50, 50}, Case{4, 390, 123456, 10, 30, 12, 34, 56},
                        Case{nan, -30, 1234567, 10, 330, 23, 45, 67}, Case{40, 0, -5, 40, 0, 0, 0, 0},
                        Case{40, 0, nan, 40, 0, 0, 0, 0}}) {
    CKesEffect& effect = Launch(846);
    Params(effect, c.p0, c.p1, c.p2);
    Run(effect, "ScriptForId846", Args({IntArg(0), IntArg(0)}), 0);
    ASSERT_EQ(Prims(effect, 150).size(), 1u) << c.p2;
    const CEffectPrim& drops = *effect.m_prim;
    EXPECT_EQ(effect.m_param0.AsFloat(), static_cast<float>(c.throwPower)) << "the effect keeps the raised throw";
    EXPECT_EQ(drops.m_scale, 4.0f);
    const float s = static_cast<float>(c.throwPower) / 10.0f;
    const bool water = drops.m_texList[0] == TextureNamed("effect\\waterp1.tga");
    for (const PrimLayer& layer : drops.m_layers) {
      EXPECT_EQ(layer.active, 1);
      EXPECT_EQ(layer.phase, c.throwPower);
      EXPECT_EQ(layer.spin, c.spin);
      EXPECT_EQ(layer.bytes[10], c.red);
      EXPECT_EQ(layer.bytes[11], c.green);
      EXPECT_EQ(layer.bytes[12], c.blue);
      EXPECT_FLOAT_EQ(layer.size, 0.05f);
      EXPECT_FLOAT_EQ(layer.scale, s * (water ? 7.0f : 4.5f));
      EXPECT_EQ(layer.bytes[0], 2);
      for (int32_t v = 0; v < 16; ++v) EXPECT_LT(layer.values[v], 360.0f);
      // Each droplet starts within the spread turned about the vertical: x of -22..22, z of -5..5.
      for (int32_t p = 0; p < 4; ++p) {
        const CVec3 at = kesbuild::Vec(layer, p);
        EXPECT_LE(std::hypot(at.x, at.z), std::hypot(22.0f, 5.0f) * s + 1e-3f);
        EXPECT_GE(at.y, 0.0f);
        EXPECT_LE(at.y, 29.0f * s);
      }
    }
  }
}

TEST_F(TileFigureBuilderTest, Effect846ThrowsFortyDropletsFirstSteppedInTheNextUpdate) {
  CKesEffect& effect = Launch(846);
  world->Update();
  const std::vector<CEffectPrim*> drops = Prims(effect, 150);
  EXPECT_EQ(drops.size(), 40u);
  for (const CEffectPrim* prim : drops) EXPECT_EQ(prim->m_frame, 0) << "made in this update's walk";
  world->Update();
  EXPECT_EQ(Prims(effect, 150).size(), 40u) << "frame 0 only";
  for (const CEffectPrim* prim : drops) EXPECT_EQ(prim->m_frame, 1);
}

TEST_F(TileFigureBuilderTest, AfterimagesComeOneAFrameForTenFrames) {
  CKesEffect& effect = Launch(852);
  for (int32_t frame = 0; frame < 12; ++frame) Run(effect, "ScriptForId851", Args({IntArg(2)}), frame);
  const std::vector<CEffectPrim*> figures = Prims(effect, 152);
  ASSERT_EQ(figures.size(), 10u);
  for (const CEffectPrim* prim : figures) {
    EXPECT_EQ(prim->m_renderFlags, 1 | 0x200);
    EXPECT_FLOAT_EQ(prim->m_scale, 0.3f);
    EXPECT_EQ(prim->m_alpha, 0.0f);
    EXPECT_EQ(prim->m_frameDelay, 8);
    EXPECT_EQ(prim->m_duration, effect.GetDuration());
    for (const PrimLayer& layer : prim->m_layers) {
      EXPECT_EQ(layer.active, 1);
      EXPECT_EQ(layer.scale, 2.0f);
      EXPECT_EQ(layer.bytes[0], 2);
      EXPECT_EQ(layer.points[6], 0.0f);
    }
  }
}

TEST_F(TileFigureBuilderTest, StandingFiguresComeRoundTheCasterByTheirKind) {
  struct Case {
    int32_t kind;
    int32_t frames;
    int32_t frame;
    float radius;
    int32_t angle;
    uint8_t look, additive;
  };
  for (const Case& c : {Case{2, 10, 3, 40, 108, 2, 0}, Case{9, 20, 5, 24, 90, 9, 0}, Case{13, 30, 4, 15, 48, 13, 0},
                        Case{14, 30, 5, 20, 60, 8, 0}, Case{15, 20, 2, 4, 36, 8, 1}, Case{10, 20, 0, 6, 0, 4, 0}}) {
    CKesEffect& effect = Launch(929, 400);
    Run(effect, "ScriptForId853", Args({IntArg(c.kind)}), c.frames);
    EXPECT_TRUE(Prims(effect, 153).empty()) << c.kind << ": none from frame " << c.frames;
    Run(effect, "ScriptForId853", Args({IntArg(c.kind)}), c.frame);
    ASSERT_EQ(Prims(effect, 153).size(), 1u) << c.kind;
    const CEffectPrim& figure = *effect.m_prim;
    EXPECT_EQ(figure.m_duration, 400 - c.frame) << c.kind << ": ends with the effect";
    EXPECT_NEAR(figure.m_pos.x - effect.m_pos.x, GetSinByDegree(c.angle) * c.radius, 1e-3f) << c.kind;
    EXPECT_NEAR(figure.m_pos.z - effect.m_pos.z, GetCosByDegree(c.angle) * c.radius, 1e-3f) << c.kind;
    EXPECT_EQ(figure.m_layers[0].active, 1) << c.kind;
    EXPECT_EQ(figure.m_layers[1].active, 0) << c.kind;
    EXPECT_EQ(figure.m_layers[0].bytes[0], c.look) << c.kind;
    EXPECT_EQ(figure.m_layers[0].bytes[2], c.additive) << c.kind;
    EXPECT_EQ(figure.m_renderFlags, 1) << c.kind;
  }
  CKesEffect& effect = Launch(929);
  Run(effect, "ScriptForId853", Args({IntArg(99)}), 0);
  EXPECT_TRUE(Prims(effect, 153).empty()) << "a kind no row lists";
}

// A figure stands on the ground where it is placed, whatever the height of its caster.
TEST_F(TileFigureBuilderTest, StandingFiguresStandOnTheGroundHeight) {
  const std::unique_ptr<C3dAttr> ground = kestest::FlatAttr(40, 40, 9.0f);
  world->m_attr = ground.get();
  CKesEffect& effect = Launch(922, 400);
  Run(effect, "ScriptForId853", Args({IntArg(13)}), 4);
  ASSERT_EQ(Prims(effect, 153).size(), 1u);
  const CEffectPrim& figure = *effect.m_prim;
  const float height = kessteps::GroundHeight(figure.m_pos.x, figure.m_pos.z);
  EXPECT_NE(height, 0.0f) << "the figure stands inside the grid";
  EXPECT_NE(height, effect.m_pos.y);
  EXPECT_EQ(figure.m_pos.y, height);
  world->m_attr = nullptr;
}

TEST_F(TileFigureBuilderTest, TheFigureKindsOfTheTableAreTheOnesTheIdsPass) {
  for (int32_t kind = 0; kind <= 15; ++kind) {
    const FigureKindRow* row = FindFigureKind(kind);
    ASSERT_NE(row, nullptr) << kind;
    EXPECT_EQ(row->kind, kind);
    EXPECT_GE(row->action - (row->actionBands - 1) * row->actionBandStep, 0) << kind;
  }
  EXPECT_EQ(FindFigureKind(16), nullptr);
  EXPECT_EQ(FindFigureKind(-1), nullptr);
}

TEST_F(TileFigureBuilderTest, OutwardSpritesLaunchOnFrames0And1AtEightHeadings) {
  struct Case {
    int32_t kind;
    uint8_t colour;
  };
  for (const Case& c : {Case{9, 0}, Case{10, 1}, Case{20, 4}}) {
    CKesEffect& effect = Launch(901);
    for (int32_t frame = 0; frame < 3; ++frame) Run(effect, "ScriptForId901", Args({IntArg(c.kind)}), frame);
    const std::vector<CEffectPrim*> sprites = Prims(effect, 167);
    ASSERT_EQ(sprites.size(), 2u) << c.kind;
    for (int32_t f = 0; f < 2; ++f) {
      const CEffectPrim& prim = *sprites[static_cast<size_t>(f)];
      EXPECT_EQ(prim.m_renderFlags, 5);
      EXPECT_EQ(prim.m_flags & 0x200u, 0x200u);
      EXPECT_EQ(prim.m_loop, 0);
      EXPECT_EQ(prim.m_frameDelay, 4);
      for (int32_t k = 0; k < 4; ++k) {
        const PrimLayer& layer = prim.m_layers[k];
        EXPECT_EQ(layer.code, (4 * f + k) * 45) << c.kind;
        EXPECT_FLOAT_EQ(layer.values[0], 0.3f);
        EXPECT_NEAR(layer.points[0], GetCosByDegree(layer.code) * 5, 1e-5f);
        EXPECT_EQ(layer.points[1], -5.0f);
        EXPECT_EQ(layer.bytes[0], c.colour) << c.kind;
      }
    }
  }
}

TEST_F(TileFigureBuilderTest, TheGroundDecalAndItsEffectStartOverOneFrameBeforeTheEnd) {
  CKesEffect& effect = Launch(1240, 50);
  Run(effect, "ScriptForId1240", Args({IntArg(1240)}), 0);
  ASSERT_EQ(Prims(effect, 168).size(), 1u);
  CEffectPrim& decal = *effect.m_prim;
  EXPECT_EQ(decal.m_renderFlags, 0x209);
  EXPECT_EQ(decal.m_flags & 0x200u, 0x200u);
  EXPECT_EQ(decal.m_frameDelay, 8);
  EXPECT_EQ(decal.m_loop, 1);
  EXPECT_EQ(decal.m_duration, 50);
  decal.m_frame = 48;
  Run(effect, "ScriptForId1240", Args({IntArg(1240)}), 48);
  EXPECT_EQ(effect.m_frame, 48);
  Run(effect, "ScriptForId1240", Args({IntArg(1240)}), 49);
  EXPECT_EQ(effect.m_frame, 0);
  EXPECT_EQ(decal.m_frame, 0);
  EXPECT_EQ(Prims(effect, 168).size(), 1u) << "the start over launches no second decal";

  CKesEffect& other = Launch(1240, 50);
  Run(other, "ScriptForId1240", Args({IntArg(7)}), 0);
  ASSERT_EQ(Prims(other, 168).size(), 1u);
  EXPECT_EQ(other.m_prim->m_renderFlags, 1) << "no sprite and no flags for another id";
  EXPECT_EQ(other.m_prim->GetSprRes(), nullptr);
}

// The decal's own time may run out before its effect starts over: the start over then launches a
// new decal, and writes nothing to the one that is gone.
TEST_F(TileFigureBuilderTest, AGroundDecalThatEndedBeforeTheStartOverIsLaunchedAgain) {
  constexpr int32_t kDuration = 30;
  CKesEffect& effect = Launch(1240, kDuration);
  world->Update();
  ASSERT_EQ(Prims(effect, 168).size(), 1u);
  effect.m_prim->m_duration = 5;
  for (int32_t tick = 0; tick < 10; ++tick) world->Update();
  ASSERT_TRUE(Prims(effect, 168).empty()) << "the decal ended on its own";
  EXPECT_EQ(effect.m_prim, nullptr);
  for (int32_t tick = 0; tick < kDuration && Prims(effect, 168).empty(); ++tick) world->Update();
  const std::vector<CEffectPrim*> decals = Prims(effect, 168);
  ASSERT_EQ(decals.size(), 1u) << "launched again at the start over";
  EXPECT_EQ(effect.m_prim, decals[0]);
  EXPECT_EQ(decals[0]->m_renderFlags, 0x209);
  EXPECT_EQ(decals[0]->m_duration, kDuration);
  EXPECT_LT(effect.m_frame, 2) << "the effect started over";
  for (int32_t tick = 0; tick < 2 * kDuration; ++tick) world->Update();
  EXPECT_EQ(Prims(effect, 168).size(), 1u) << "the new decal starts over with its effect";
}

}  // namespace
