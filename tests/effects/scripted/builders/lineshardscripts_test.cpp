// The line, spark and shard builders: every id of their table reaches a built builder; the orb
// count a server sets held to one to five; the notes' angles wrapped once into a turn; the thrown
// lines by their number; the meteor column's shade by id and its radius fallback; sparks on their
// sphere; the screen sparks' place taken at every call and their colours; the launch schedules.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "effects/classes/effectmath.h"
#include "effects/scripted/builders/builder_fixture.h"
#include "effects/scripted/builders/launchsteps.h"
#include "support/gfx_fixture.h"
#include "support/skill_effect_fakes.h"

namespace {

using kestest::Args;
using kestest::IntArg;
using kestest::TexArg;

class LineShardBuilderTest : public kestest::BuilderTest {
 protected:
  // The smaller way round the circle between two angles in degrees.
  static float AngleGap(float a, float b) {
    const float gap = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(gap, 360.0f - gap);
  }
  // The frames of 0..last on which the builder launched a primitive of the type.
  static std::vector<int32_t> LaunchFrames(CKesEffect& effect, const char* builder, const BuilderArgs& args,
                                           int32_t last, int32_t type) {
    std::vector<int32_t> frames;
    for (int32_t frame = 0; frame <= last; ++frame) {
      const size_t before = Prims(effect, type).size();
      Run(effect, builder, args, frame);
      if (Prims(effect, type).size() > before) frames.push_back(frame);
    }
    return frames;
  }
};

constexpr const char* kTableBuilders[] = {
    "ScriptForId893",  "ScriptForId836",  "ScriptForId1409", "ScriptForId858", "ScriptForId856", "ScriptForId858B",
    "ScriptForId833",  "ScriptForId804",  "ScriptForId883",  "ScriptForId811", "ScriptForId849", "ScriptForId331",
    "ScriptForId726B", "ScriptForId796",  "ScriptForId857",  "ScriptForId882", "ScriptForId794", "ScriptForId846",
    "ScriptForId892",  "ScriptForId1030", "ScriptForId813",  "ScriptForId847"};

TEST_F(LineShardBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {893, 836, 904, 1568, 1575, 1409, 854, 858, 863, 1584, 856, 860, 1569, 833, 804, 970, 971,
                    972, 973, 883, 811,  849,  931,  331, 332, 753, 785,  793, 726, 796,  857, 944, 882, 908,
                    909, 910, 794, 846,  892,  1030, 813, 814, 815, 816,  817, 818, 864,  847, 848};
  RunIds(ids);
  std::string unbuilt;
  for (const BuilderCallLog::Call& call : BuilderCalls().calls) {
    for (const char* name : kTableBuilders) {
      if (call.name == name) unbuilt += std::to_string(call.id) + " " + call.name + "; ";
    }
  }
  EXPECT_EQ(unbuilt, "");
}

TEST_F(LineShardBuilderTest, TheOrbCountASetsIsHeldToOneToFive) {
  struct Case {
    float count;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {2.5f, {0, 144}},
      {0, {}},
      {0.99f, {}},
      {-3, {}},
      {NAN, {}},
      {-INFINITY, {}},
      {1, {0}},
      {7, {0, 360 / 7.0f, 720 / 7.0f, 1080 / 7.0f, 1440 / 7.0f}},
      {1e30f, {0, 360 / 1e30f, 720 / 1e30f, 1080 / 1e30f, 1440 / 1e30f}},
  };
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(833);
    effect.m_offset.x = c.count;
    Run(effect, "ScriptForId833", Args({IntArg(3)}), 0);
    Run(effect, "ScriptForId833", Args({IntArg(3)}), 1);
    std::vector<float> angles;
    for (const CEffectPrim* orb : Prims(effect, 145)) {
      angles.push_back(orb->m_layers[0].values[6]);
      EXPECT_EQ(orb->m_texList.size(), 2u);
      EXPECT_EQ(orb->m_layers[1].active, 0) << "only the first record is on";
      EXPECT_EQ(orb->m_layers[3].counter, -60);
      EXPECT_EQ(orb->m_layers[2].phase, 200);
    }
    EXPECT_EQ(angles, c.angles) << c.count;
  }
}

TEST_F(LineShardBuilderTest, TheNotesWrapEachAngleOnceIntoATurn) {
  const CVec3 targets[] = {{40, 0, 0}, {0, 0, 40}, {-40, 0, 0}, {0, 0, -40}, {40, 0, 1}, {40, 0, -1}, {28, 0, 28}};
  for (const CVec3& target : targets) {
    for (int32_t seed = 1; seed <= 6; ++seed) {
      SRand(static_cast<uint32_t>(seed));
      master->m_pos = {};
      CKesEffect& effect = Launch(858);
      effect.m_pos = {};
      effect.m_offset = target;
      const std::vector<int32_t> frames =
          LaunchFrames(effect, "ScriptForId858B", Args({TexArg("effect\\melody_a.bmp"), IntArg(1)}), 30, 155);
      ASSERT_EQ(frames, (std::vector<int32_t>{0, 10, 20}));
      for (const CEffectPrim* note : Prims(effect, 155)) {
        const PrimLayer& layer = note->m_layers[0];
        const float d = layer.phase;
        for (int32_t j = 0; j < 10; ++j) {
          EXPECT_GE(layer.values[j], 0.0f) << j;
          EXPECT_LT(layer.values[j], 360.0f) << j;
        }
        EXPECT_EQ(layer.values[0], d);
        EXPECT_EQ(layer.values[5], d);
        EXPECT_EQ(layer.values[3], 180.0f);
        for (int32_t j : {1, 2, 6, 7}) EXPECT_LE(AngleGap(layer.values[j], d), 45.0f) << j;
        EXPECT_EQ(layer.bytes[0], 1);
        EXPECT_EQ(note->m_layers[1].active, 0);
      }
    }
  }
}

TEST_F(LineShardBuilderTest, AThrownLineTakesItsLookFromItsNumber) {
  struct Case {
    const char* builder;
    BuilderArgs args;
    const char* texture;
    int32_t renderFlags;
    float leastFirst, mostFirst;  // heights[0]
    float leastWall, mostWall;
    int32_t leastFlag, mostFlag;
  };
  const Case cases[] = {
      {"ScriptForId893", Args({IntArg(0)}), "effect\\line3.tga", 5, -25, -15, 0.3f, 0.6f, 30, 32},
      {"ScriptForId893", Args({IntArg(1)}), "effect\\line3.tga", 5, 15, 25, 0.3f, 0.6f, 30, 32},
      {"ScriptForId893", Args({IntArg(10)}), "effect\\line3y.tga", 5, -25, -15, 0, 0, 0, 0},
      {"ScriptForId893", Args({IntArg(11)}), "effect\\line3y.tga", 5, 15, 25, 0, 0, 0, 0},
      {"ScriptForId836", Args({IntArg(11), TexArg("effect\\throw.bmp")}), "effect\\throw.bmp", 513, 15, 25, 0.5f, 1.0f,
       10, 12},
      {"ScriptForId1409", Args({IntArg(0)}), "effect\\line3y.tga", 513, -25, -15, 0.3f, 0.6f, 0, 2},
  };
  for (const Case& c : cases) {
    master->m_pos = {};
    CKesEffect& effect = Launch(893);
    effect.m_pos = {};
    effect.m_offset = {0, 0, 50};
    Run(effect, c.builder, c.args, 0);
    Run(effect, c.builder, c.args, 1);
    const auto lines = Prims(effect, 56);
    ASSERT_EQ(lines.size(), 1u) << c.builder;
    EXPECT_EQ(lines[0]->m_renderFlags, c.renderFlags) << c.builder;
    ASSERT_EQ(lines[0]->m_texList.size(), 1u);
    EXPECT_EQ(lines[0]->m_texList[0], TextureNamed(c.texture)) << c.builder;
    for (const PrimLayer& layer : lines[0]->m_layers) {
      EXPECT_EQ(layer.active, 1);
      EXPECT_EQ(layer.scale, 100.0f);
      EXPECT_GE(layer.values[0], c.leastFirst) << c.builder;
      EXPECT_LE(layer.values[0], c.mostFirst) << c.builder;
      EXPECT_GE(layer.size, c.leastWall) << c.builder;
      EXPECT_LE(layer.size, c.mostWall + 1e-5f) << c.builder;
      EXPECT_GE(layer.bytes[0], c.leastFlag) << c.builder;
      EXPECT_LE(layer.bytes[0], c.mostFlag) << c.builder;
      EXPECT_EQ(layer.phase, kesbuild::DirectionDegrees(effect.m_pos, effect.m_offset));
    }
  }
}

TEST_F(LineShardBuilderTest, TheMeteorColumnShadesByIdAndFallsBackTo30) {
  struct Case {
    int32_t id;
    float radius;
    uint8_t shade;
    float wantRadius;
  };
  const Case cases[] = {{970, 12, 20, 12}, {971, 0, 18, 30}, {972, NAN, 17, 30},
                        {973, -1, 19, 30}, {804, 44, 0, 44}, {970, INFINITY, 20, 30}};
  for (const Case& c : cases) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(c.id, 200);
    effect.m_param0.word = std::bit_cast<uint32_t>(c.radius);
    effect.m_offset = {5, 40, 9};
    const std::vector<int32_t> frames = LaunchFrames(effect, "ScriptForId804", Args({IntArg(4)}), 100, 140);
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 25, 50, 75})) << c.id;
    const CEffectPrim& column = *Prims(effect, 140).at(0);
    EXPECT_EQ(column.m_texList.size(), 8u);
    EXPECT_EQ(column.m_texList[0], TextureNamed("effect\\tv-1.bmp"));
    EXPECT_EQ(column.m_texList[7], TextureNamed("effect\\tv-8.bmp"));
    const PrimLayer& layer = column.m_layers[0];
    EXPECT_EQ(layer.bytes[2], c.shade) << c.id;
    EXPECT_EQ(layer.scale, c.wantRadius) << c.id;
    EXPECT_EQ(layer.points[1], 5.0f) << "35 below the target";
    EXPECT_EQ(layer.bytes[4], 4);
    EXPECT_EQ(recorder.waves, (std::vector<std::string>{"effect\\wizard_meteo.wav", "effect\\hunter_blastmine.wav",
                                                        "effect\\wl_tetravortex.wav", "effect\\wl_tetravortex.wav",
                                                        "effect\\wl_tetravortex.wav", "effect\\wl_tetravortex.wav"}))
        << c.id;
  }
}

TEST_F(LineShardBuilderTest, TheSparksStartOnTheirSphere) {
  for (int32_t kind : {0, 3}) {
    CKesEffect& effect = Launch(882);
    Run(effect, "ScriptForId882", Args({TexArg("effect\\alpha_center.tga"), IntArg(kind), IntArg(0)}), 0);
    const auto sparks = Prims(effect, 159);
    ASSERT_EQ(sparks.size(), 1u);
    for (const PrimLayer& layer : sparks[0]->m_layers) {
      const float reach = std::hypot(layer.points[0], layer.points[1] + 5.0f, layer.points[2]);
      EXPECT_NEAR(reach, 70.0f, 0.5f);
      EXPECT_LE(layer.counter, 0);
      EXPECT_GE(layer.counter, -100);
      EXPECT_EQ(layer.bytes[2], kind);
      EXPECT_NEAR(layer.points[2], EffectSin(layer.phase) * 70.0f, 1e-3f);
    }
  }
}

TEST_F(LineShardBuilderTest, TheScreenSparksTakeTheMastersPlaceAtEveryCall) {
  kestest::RecordingGraphics graphics;
  struct Case {
    const char* builder;
    int32_t kind;
    float lift;
  };
  for (const Case& c : {Case{"ScriptForId813", 0, -20}, Case{"ScriptForId847", 1, -5}, Case{"ScriptForId847", 2, -5}}) {
    CKesEffect& effect = Launch(813, 100);
    for (int32_t frame = 0; frame < 6; ++frame) {
      master->m_pos = {30.0f + 7.0f * static_cast<float>(frame), -4, 70.0f + 3.0f * static_cast<float>(frame)};
      effect.m_screenPos = {-1, -1, 0};
      Run(effect, c.builder, Args({IntArg(c.kind)}), frame);
      ScreenVertex expected{};
      graphics.renderer->ProjectVertex(master->m_pos, view.m_viewMatrix, expected);
      EXPECT_EQ(effect.m_screenPos.x, expected.x) << c.builder << " frame " << frame;
      EXPECT_EQ(effect.m_screenPos.y, expected.y) << c.builder << " frame " << frame;
      EXPECT_EQ(Prims(effect, 16).size(), static_cast<size_t>(frame / 2 + 1)) << c.builder;
    }
    for (const CEffectPrim* spark : Prims(effect, 16)) {
      EXPECT_EQ(spark->m_duration, 50);
      EXPECT_EQ(spark->m_fadeOutFrame, 30);
      EXPECT_EQ(spark->m_alphaSpeed, 10.0f);
      EXPECT_NEAR(spark->m_relPos.y, c.lift, 1e-4f);
      const float reach = std::hypot(spark->m_relPos.x, spark->m_relPos.z);
      EXPECT_GE(reach, 3.0f - 1e-3f);
      EXPECT_LE(reach, 9.0f + 1e-3f);
      if (c.kind == 0) {
        for (int32_t part : {spark->m_red, spark->m_green, spark->m_blue}) EXPECT_TRUE(part == 255 || part == 140);
        EXPECT_EQ(spark->m_speedAccel, 0.015f);
      } else if (c.kind == 2) {
        EXPECT_EQ(spark->m_red, spark->m_green);
        EXPECT_EQ(spark->m_blue, 255);
        EXPECT_EQ(spark->m_speedAccel, -0.015f);
      } else {
        EXPECT_EQ(spark->m_red, 255);
        EXPECT_EQ(spark->m_green, spark->m_blue);
      }
    }
  }
}

TEST_F(LineShardBuilderTest, EachBuilderLaunchesOnItsOwnFrames) {
  struct Case {
    const char* builder;
    BuilderArgs args;
    int32_t type, last;
    size_t launches;
    int32_t lastLaunch;
  };
  const Case cases[] = {
      {"ScriptForId331", Args({TexArg("effect\\white02.bmp"), IntArg(0)}), 59, 30, 6, 20},
      {"ScriptForId726B", Args({TexArg(""), IntArg(1)}), 59, 120, 13, 96},
      {"ScriptForId857", Args({TexArg("effect\\stone_part.bmp"), IntArg(0)}), 157, 1010, 100, 990},
      {"ScriptForId892", Args({}), 69, 30, 2, 1},
      {"ScriptForId1030", Args({}), 69, 30, 2, 1},
      {"ScriptForId796", Args({TexArg("effect\\white01.bmp"), IntArg(0)}), 136, 30, 1, 0},
      {"ScriptForId811", Args({TexArg("effect\\freezing_stick.bmp"), IntArg(0)}), 141, 30, 1, 0},
      {"ScriptForId883", Args({TexArg("effect\\ef_epitree.tga"), IntArg(30)}), 160, 30, 1, 0},
  };
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(857, 2000);
    const std::vector<int32_t> frames = LaunchFrames(effect, c.builder, c.args, c.last, c.type);
    EXPECT_EQ(frames.size(), c.launches) << c.builder;
    ASSERT_FALSE(frames.empty()) << c.builder;
    EXPECT_EQ(frames.front(), 0) << c.builder;
    EXPECT_EQ(frames.back(), c.lastLaunch) << c.builder;
  }
}

TEST_F(LineShardBuilderTest, TheOwnPictureSparklesUseTwoRecords) {
  CKesEffect& effect = Launch(785);
  Run(effect, "ScriptForId331", Args({TexArg("effect\\white02.bmp"), IntArg(2)}), 0);
  const auto sparkles = Prims(effect, 59);
  ASSERT_EQ(sparkles.size(), 1u);
  const CEffectPrim& prim = *sparkles[0];
  EXPECT_EQ(prim.m_texList[0], prim.m_texList[1]);
  const int32_t on[4] = {prim.m_layers[0].active, prim.m_layers[1].active, prim.m_layers[2].active,
                         prim.m_layers[3].active};
  EXPECT_EQ(std::vector<int32_t>(on, on + 4), (std::vector<int32_t>{1, 1, 0, 0}));
  for (const PrimLayer& layer : prim.m_layers) {
    EXPECT_LE(std::fabs(layer.points[0] - effect.m_pos.x), 9.0f);
    EXPECT_EQ(layer.bytes[2], 11);
  }
}

TEST_F(LineShardBuilderTest, TheCloudPuffsLeanAwayFromTheTarget) {
  struct Case {
    const char* builder;
    float push, least, most;
  };
  for (const Case& c : {Case{"ScriptForId892", -1, 20, 39.8f}, Case{"ScriptForId1030", 100, 100, 149.5f}}) {
    kestest::WaveRecorder recorder;
    master->m_pos = {0, 3, 0};
    CKesEffect& effect = Launch(892, 100);
    effect.m_pos = {0, 3, 0};
    effect.m_offset = {60, 3, 0};
    for (int32_t frame = 0; frame <= 25; ++frame) Run(effect, c.builder, Args({}), frame);
    const auto puffs = Prims(effect, 69);
    ASSERT_EQ(puffs.size(), 2u);
    for (const PrimLayer& layer : puffs[0]->m_layers) {
      EXPECT_EQ(layer.code, kesbuild::DirectionDegrees(effect.m_pos, effect.m_offset));
      if (c.push >= 0) {
        EXPECT_EQ(layer.values[1], c.push);
      }
      EXPECT_GE(layer.scale, c.least);
      EXPECT_LE(layer.scale, c.most);
      EXPECT_EQ(layer.points[3], layer.points[0]);
      EXPECT_EQ(layer.points[4], 3.0f);
    }
    EXPECT_EQ(puffs[0]->m_offset.x, 60.0f);
    EXPECT_EQ(recorder.waves, (std::vector<std::string>{"effect\\EF_hit2.wav", "effect\\EF_hit4.wav"}));
  }
}

TEST_F(LineShardBuilderTest, TheArcsTurnFromTheMastersFacing) {
  struct Case {
    float direction;
    int16_t tilt;
  };
  for (const Case& c : {Case{30, 300}, Case{100, 10}, Case{90, 0}, Case{NAN, 0}}) {
    master->m_direction = c.direction;
    CKesEffect& effect = Launch(794);
    Run(effect, "ScriptForId794", Args({IntArg(0), IntArg(1)}), 0);
    const auto arcs = Prims(effect, 135);
    ASSERT_EQ(arcs.size(), 1u);
    const int16_t alphas[4] = {arcs[0]->m_layers[0].alpha, arcs[0]->m_layers[1].alpha, arcs[0]->m_layers[2].alpha,
                               arcs[0]->m_layers[3].alpha};
    EXPECT_EQ(std::vector<int16_t>(alphas, alphas + 4), (std::vector<int16_t>{250, 110, 80, 50}));
    for (const PrimLayer& layer : arcs[0]->m_layers) {
      EXPECT_EQ(layer.phase, c.tilt) << c.direction;
      EXPECT_EQ(layer.angle, 1);
      EXPECT_EQ(layer.points[4], 20.0f);
    }
  }
}

}  // namespace
