// The weather, aura and marker builders: the spirit spheres by their count and kind, the endless
// restarts, the weather that keeps to the player, the falling thunder's height, the state markers
// by kind, and every id of the table running its builder.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "effects/scripted/builders/builder_fixture.h"
#include "effects/scripted/builders/restart.h"
#include "platform/log.h"
#include "support/log_text.h"

namespace {

using kestest::Args;
using kestest::IntArg;
using kestest::TexArg;

class WeatherMarkerBuilderTest : public kestest::BuilderTest {
 protected:
  CKesEffect& Spheres(float count, int32_t kind) {
    CKesEffect& effect = Launch(228);
    effect.m_offset = {count, 0, 0};
    Run(effect, "ScriptForId228", Args({IntArg(kind)}), 0);
    return effect;
  }
};

TEST_F(WeatherMarkerBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {939, 620, 665, 340, 267, 606, 607, 228, 504, 629, 735, 736, 737, 738, 1135, 456, 757,  342, 564,
                    222, 252, 454, 826, 302, 418, 485, 486, 523, 536, 554, 693, 701, 755, 788,  940, 1525, 689, 696};
  RunIds(ids);
  EXPECT_EQ(UnbuiltAmong(ids), "");
}

TEST_F(WeatherMarkerBuilderTest, TheSphereCountIsTheLaunchPositionsXAtMostFive) {
  struct Case {
    float x;
    size_t spheres;
  };
  const Case cases[] = {{0.5f, 0},
                        {0.99f, 0},
                        {1, 1},
                        {3, 3},
                        {7.9f, 5},
                        {1e30f, 5},
                        {-4, 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0},
                        {std::numeric_limits<float>::infinity(), 5}};
  for (const Case& c : cases) {
    CKesEffect& effect = Spheres(c.x, 0);
    EXPECT_EQ(Prims(effect, 32).size(), c.spheres) << c.x;
    for (CEffectPrim* prim : Prims(effect, 32)) {
      EXPECT_EQ(prim->m_renderFlags, 5);
      EXPECT_EQ(prim->TextureAt(0), TextureNamed("effect\\thunder_center.bmp"));
      EXPECT_TRUE(std::isfinite(prim->m_layers[0].values[6])) << c.x;
    }
  }
}

TEST_F(WeatherMarkerBuilderTest, TheSpheresRunOnUpdatesWithoutATickAndTraceTheirLaunch) {
  plat::LogCapture capture;
  plat::SetTraceEnabled(true);
  WorldState.g_logicTickCount = 0;
  CKesEffect* spheres = master->LaunchEffect(228, {}, 0);
  ASSERT_NE(spheres, nullptr);
  const CVec3 count{3, 0, 0};
  spheres->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&count), 0, 0, 0);
  CKesEffect* ring = master->LaunchEffect(416, {}, 0);
  ASSERT_NE(ring, nullptr);
  world->Update();
  EXPECT_EQ(Prims(*spheres, 32).size(), 3u) << "an every-update id runs without a tick";
  EXPECT_EQ(spheres->m_frame, 1);
  EXPECT_EQ(ring->m_frame, 0) << "another id waits for its tick";
  EXPECT_TRUE(Prims(*ring).empty());
  const std::string log = kestest::LogText(capture);
  EXPECT_NE(log.find("kes: id 228 launched 3"), std::string::npos) << log;
  EXPECT_EQ(log.find("kes: id 416 launched"), std::string::npos);
  WorldState.g_logicTickCount = 1;
  world->Update();
  EXPECT_EQ(ring->m_frame, 1);
  EXPECT_EQ(Prims(*ring, 98).size(), 1u);
  EXPECT_NE(kestest::LogText(capture).find("kes: id 416 launched 1"), std::string::npos);
  plat::SetTraceEnabled(false);
}

TEST_F(WeatherMarkerBuilderTest, ThreeSpheresOfKind3ShareTheCircle) {
  CKesEffect& effect = Spheres(3, 3);
  const auto spheres = Prims(effect, 32);
  ASSERT_EQ(spheres.size(), 3u);
  const float angles[] = {0, 120, 240};
  for (size_t i = 0; i < spheres.size(); ++i) {
    EXPECT_FLOAT_EQ(spheres[i]->m_layers[0].values[6], angles[i]);
    EXPECT_EQ(spheres[i]->m_layers[0].values[7], -15.0f);
    EXPECT_EQ(spheres[i]->m_layers[0].scale, 1.0f);
    EXPECT_EQ(spheres[i]->m_layers[0].bytes[0], 1);
  }
}

TEST_F(WeatherMarkerBuilderTest, ManySpheresMarkTheFirstOnesLarger) {
  CKesEffect& effect = Spheres(12, 0);
  const auto spheres = Prims(effect, 32);
  ASSERT_EQ(spheres.size(), 5u);
  const uint8_t marks[] = {21, 21, 20, 20, 20};  // 12 - i is at least 11 for i below 2
  for (size_t i = 0; i < spheres.size(); ++i) EXPECT_EQ(spheres[i]->m_layers[0].bytes[0], marks[i]) << i;
  CKesEffect& seven = Spheres(7, 0);
  const auto fewer = Prims(seven, 32);
  ASSERT_EQ(fewer.size(), 5u);
  EXPECT_EQ(fewer[0]->m_layers[0].bytes[0], 20);
  EXPECT_EQ(fewer[1]->m_layers[0].bytes[0], 20);
  EXPECT_EQ(fewer[2]->m_layers[0].bytes[0], 0);
}

TEST_F(WeatherMarkerBuilderTest, TheElementKindsTakeTheirOwnTexturesAndSizes) {
  CKesEffect& effect = Spheres(2, 10);
  const auto spheres = Prims(effect, 32);
  ASSERT_EQ(spheres.size(), 2u);
  for (CEffectPrim* sphere : spheres) {
    EXPECT_EQ(sphere->TextureAt(0), TextureNamed("effect\\fire-1.bmp"));
    EXPECT_EQ(sphere->m_layers[0].scale, 6.0f);
    EXPECT_EQ(sphere->m_layers[0].bytes[0], 10);
    EXPECT_GE(sphere->m_layers[0].values[6], 0.0f);
    EXPECT_LT(sphere->m_layers[0].values[6], 360.0f);
  }
}

TEST_F(WeatherMarkerBuilderTest, TheEndlessEffectsStartAgainAndRelaunch) {
  struct Case {
    int32_t id;
    const char* builder;
    BuilderArgs args;
    int32_t type;
  };
  const Case cases[] = {{229, "ScriptForId229", Args({IntArg(1)}), 33},
                        {757, "ScriptForId757", Args({TexArg("effect\\emp shock.tga"), IntArg(0)}), 132}};
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(c.id);
    Run(effect, c.builder, c.args, 0);
    EXPECT_EQ(Prims(effect, c.type).size(), 1u) << c.id;
    Run(effect, c.builder, c.args, kEndlessRestartFrame);
    EXPECT_EQ(effect.m_frame, 0) << c.id;
    EXPECT_EQ(effect.GetDuration(), kEndlessDuration) << c.id;
    EXPECT_EQ(Prims(effect, c.type).size(), 2u) << c.id;
  }
}

TEST_F(WeatherMarkerBuilderTest, TheWeatherKeepsToThePlayerNotTheMaster) {
  CKesEffect& effect = Launch(229);
  Run(effect, "ScriptForId229", Args({IntArg(7)}), 0);
  EXPECT_EQ(effect.m_pos.x, player->m_pos.x);
  EXPECT_EQ(effect.m_pos.z, player->m_pos.z);
  ASSERT_NE(effect.m_prim, nullptr);
  EXPECT_EQ(effect.m_prim->m_texCount, 3);
  EXPECT_EQ(effect.m_prim->TextureAt(1), effect.m_prim->TextureAt(0)) << "the further entries repeat the first";
  for (const PrimLayer& layer : effect.m_prim->m_layers) {
    EXPECT_EQ(layer.bytes[2], 16);
    const float dx = std::fabs(layer.points[0] - player->m_pos.x);
    EXPECT_GE(dx, 25.0f);
    EXPECT_LT(dx, 225.0f);
  }
}

TEST_F(WeatherMarkerBuilderTest, TheStarsTakeSixTextures) {
  CKesEffect& effect = Launch(229);
  Run(effect, "ScriptForId229", Args({IntArg(9)}), 0);
  ASSERT_NE(effect.m_prim, nullptr);
  EXPECT_EQ(effect.m_prim->m_texCount, 6);
  EXPECT_EQ(effect.m_prim->TextureAt(5), TextureNamed("effect\\star06.bmp"));
  EXPECT_EQ(effect.m_prim->m_layers[0].bytes[2], 23);
}

TEST_F(WeatherMarkerBuilderTest, TheThunderFallsFromItsParameterOr50) {
  struct Case {
    float param;
    float above;
    uint8_t count;
  };
  const Case cases[] = {
      {1, 50, 50}, {0.5f, 50, 50}, {80, 80, 80}, {300, 300, 127}, {std::numeric_limits<float>::quiet_NaN(), 50, 50}};
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(665);
    effect.m_param0.SetFloat(c.param);
    Run(effect, "ScriptForId665", Args({}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    EXPECT_EQ(effect.m_prim->m_layers[0].points[7], -c.above) << c.param;
    EXPECT_EQ(effect.m_prim->m_layers[0].bytes[4], c.count) << c.param;
    EXPECT_EQ(effect.m_prim->m_layers[3].active, 1);
  }
}

TEST_F(WeatherMarkerBuilderTest, TheStateMarkerByKind) {
  struct Case {
    int32_t kind;
    float param;
    float above, radius;
    uint8_t style;
  };
  const Case cases[] = {{22, 0, 30, 4, 22},  {4, 0, 30, 6, 1},           {12, 0, 0, 120, 12},
                        {12, 50, 0, 60, 12}, {17, 10, 0, 9 * 0.85f, 17}, {7, 0, 10, 5, 7}};
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(554);
    effect.m_param0.SetFloat(c.param);
    Run(effect, "ScriptForId348", Args({TexArg("effect\\freeze_a.bmp"), IntArg(c.kind)}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    const PrimLayer& layer = effect.m_prim->m_layers[0];
    EXPECT_FLOAT_EQ(layer.points[7], master->m_pos.y - c.above) << c.kind;
    EXPECT_FLOAT_EQ(layer.scale, c.radius) << c.kind;
    EXPECT_EQ(layer.bytes[4], c.style) << c.kind;
    EXPECT_EQ(layer.points[0], master->m_pos.x);
  }
}

TEST_F(WeatherMarkerBuilderTest, AStarRayCountOfNoneLaunchesAnEmptyPrimitive) {
  CKesEffect& effect = Launch(418);
  Run(effect, "ScriptForId418", Args({IntArg(0), IntArg(2)}), 0);
  ASSERT_NE(effect.m_prim, nullptr);
  for (const PrimLayer& layer : effect.m_prim->m_layers) EXPECT_EQ(layer.active, 0);
  Run(effect, "ScriptForId418", Args({IntArg(2), IntArg(2)}), 0);
  EXPECT_EQ(effect.m_prim->m_layers[1].active, 1);
  EXPECT_EQ(effect.m_prim->m_layers[1].values[13], 160.0f);
  EXPECT_EQ(effect.m_prim->m_layers[2].active, 0);
}

TEST_F(WeatherMarkerBuilderTest, TheWideningRingsComeOnFrames0To3) {
  CKesEffect& effect = Launch(939);
  const BuilderArgs args = Args({IntArg(0), IntArg(0), TexArg("effect\\ring_blue.tga"), IntArg(0)});
  for (int32_t frame = 0; frame < 8; ++frame) Run(effect, "ScriptForId939", args, frame);
  const auto rings = Prims(effect, 169);
  ASSERT_EQ(rings.size(), 4u);
  EXPECT_FLOAT_EQ(rings[3]->m_layers[0].points[3], 6.5f);
  EXPECT_LE(rings[3]->m_layers[0].scale, 6.5f);
  EXPECT_GE(rings[3]->m_layers[0].scale, 4.5f);
}

}  // namespace
