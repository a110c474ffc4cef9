// The ring, cloud and storm builders: the endless disc's launches and its own wrap, the portal
// bands' delays by variant, the cloud puffs and teleport flare by their rows, the target rings'
// width, and every id of the table running its builder.
#include <gtest/gtest.h>

#include <vector>

#include "effects/scripted/builders/builder_fixture.h"
#include "effects/scripted/builders/restart.h"
#include "support/skill_effect_fakes.h"

namespace {

using kestest::Args;
using kestest::IntArg;
using kestest::TexArg;

class RingStormBuilderTest : public kestest::BuilderTest {
 protected:
  static std::vector<int32_t> Counters(const CEffectPrim& prim) {
    std::vector<int32_t> out;
    for (const PrimLayer& layer : prim.m_layers) out.push_back(layer.counter);
    return out;
  }
};

TEST_F(RingStormBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {223, 224, 225, 236, 237, 238, 261, 263, 304, 316, 317, 321, 341,  345, 389,
                    402, 435, 444, 459, 460, 461, 464, 465, 552, 561, 562, 773, 1185, 1205};
  RunIds(ids);
  EXPECT_EQ(UnbuiltAmong(ids), "");
}

TEST_F(RingStormBuilderTest, TheEndlessDiscLaunchesItsDiscAndParticles) {
  CKesEffect& effect = Launch(321);
  const BuilderArgs args = Args({TexArg("effect\\ring_blue.tga"), IntArg(0)});
  Run(effect, "ScriptForId321", args, 0);
  const auto discs = Prims(effect, 12);
  ASSERT_EQ(discs.size(), 1u);
  const CEffectPrim& disc = *discs[0];
  EXPECT_EQ(disc.m_duration, kEndlessDuration);
  EXPECT_EQ(disc.m_renderFlags, 1);
  EXPECT_FLOAT_EQ(disc.m_alphaSpeed, 12.8f);
  EXPECT_EQ(disc.m_fadeOutFrame, disc.m_duration - 10);
  EXPECT_EQ(disc.m_flags & 1u, 1u);
  EXPECT_EQ(Prims(effect, 7).size(), 1u) << "a particle on frame 0 too";

  for (int32_t frame = 1; frame <= 10; ++frame) Run(effect, "ScriptForId321", args, frame);
  EXPECT_EQ(Prims(effect, 65).size(), 2u) << "one ring set on frames 1 and 2";
  const auto particles = Prims(effect, 7);
  ASSERT_EQ(particles.size(), 2u);
  const CEffectPrim& p = *particles[1];
  EXPECT_EQ(p.m_duration, 70);
  EXPECT_EQ(p.m_fadeOutFrame, 47);
  EXPECT_FLOAT_EQ(p.m_vSpeed, -0.3f);
  EXPECT_FLOAT_EQ(p.m_vAccel, -0.3f / 70.0f / -1.5f);
  EXPECT_TRUE(p.m_radius == 4.5f || p.m_radius == 5.25f) << p.m_radius;
  EXPECT_NEAR(p.m_relPos.x * p.m_relPos.x + p.m_relPos.z * p.m_relPos.z, p.m_radius * p.m_radius, 1e-3f);

  const size_t before = effect.GetPrimList().size();
  Run(effect, "ScriptForId321", args, kEndlessRestartFrame);
  EXPECT_EQ(effect.m_frame, 0);
  EXPECT_EQ(effect.GetPrimList().size(), before) << "nothing launched on the wrapping call";
}

TEST_F(RingStormBuilderTest, ThePortalBandsStartLaterForTheRedVariant) {
  struct Case {
    int32_t variant;
    std::vector<int32_t> counters;
    float tint;
  };
  for (const Case& c : {Case{3, {0, -20, -40, 0}, 10}, Case{0, {0, -10, -20, 0}, 4}}) {
    CKesEffect& effect = Launch(317);
    for (int32_t frame = 0; frame <= 2; ++frame) Run(effect, "ScriptForId317", Args({IntArg(c.variant)}), frame);
    const auto bands = Prims(effect, 63);
    ASSERT_EQ(bands.size(), 1u) << c.variant;
    EXPECT_EQ(Counters(*bands[0]), c.counters) << c.variant;
    EXPECT_EQ(bands[0]->m_layers[0].size, 6.001f);
    EXPECT_EQ(bands[0]->m_layers[3].active, 0);
    EXPECT_EQ(bands[0]->m_layers[3].angle, c.variant);
    EXPECT_EQ(bands[0]->m_scale, c.tint);
    EXPECT_EQ(Prims(effect, 60).size(), 1u);
    EXPECT_EQ(Prims(effect, 62).size(), 1u);
  }
}

TEST_F(RingStormBuilderTest, TheSecondPortalsStyleByVariant) {
  for (const auto& [variant, style] : {std::pair{1, -1}, std::pair{0, 1400}}) {
    CKesEffect& effect = Launch(561);
    Run(effect, "ScriptForId561", Args({IntArg(variant)}), 0);
    const auto walls = Prims(effect, 60);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0]->m_layers[0].angle, style) << variant;
    EXPECT_EQ(walls[0]->m_scale, 4.0f);
    EXPECT_EQ(walls[0]->m_texList.at(0), TextureNamed("effect\\magic_violet.tga"));
  }
}

TEST_F(RingStormBuilderTest, TheCloudPuffsByVariant) {
  CKesEffect& effect = Launch(389);
  Run(effect, "ScriptForId389", Args({IntArg(2)}), 0);
  const auto puffs = Prims(effect, 62);
  ASSERT_EQ(puffs.size(), 1u);
  const float walls[] = {48, 43, 38, 33}, radii[] = {14, 12, 10, 8};
  for (int32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(puffs[0]->m_layers[k].size, walls[k]) << k;
    EXPECT_EQ(puffs[0]->m_layers[k].scale, radii[k]) << k;
    EXPECT_EQ(puffs[0]->m_layers[k].angle, 2) << k;
    EXPECT_GE(puffs[0]->m_layers[k].phase, 80);
    EXPECT_LE(puffs[0]->m_layers[k].phase, 100);
  }
  CKesEffect& plain = Launch(389);
  Run(plain, "ScriptForId389", Args({IntArg(0)}), 0);
  for (const PrimLayer& layer : Prims(plain, 62).at(0)->m_layers) {
    EXPECT_GE(layer.scale, 4.5f);
    EXPECT_LE(layer.scale, 7.5f);
  }
}

TEST_F(RingStormBuilderTest, TheTeleportFlareKeepsItsWallHeightsAsBytes) {
  struct Case {
    int32_t n;
    std::vector<int32_t> bytes;
  };
  for (const Case& c : {Case{0, {100, 70, 40, 15}}, Case{1, {160, 130, 100, 75}}, Case{4, {84, 54, 24, 255}}}) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(304);
    Run(effect, "ScriptForId304", Args({TexArg("effect\\Magic_Violet.tga"), IntArg(c.n)}), 0);
    Run(effect, "ScriptForId304", Args({TexArg("effect\\Magic_Violet.tga"), IntArg(c.n)}), 1);
    const auto flares = Prims(effect, 57);
    ASSERT_EQ(flares.size(), 1u) << "frame 0 only";
    std::vector<int32_t> bytes;
    for (const PrimLayer& layer : flares[0]->m_layers) {
      bytes.push_back(layer.bytes[1]);
      EXPECT_EQ(layer.bytes[0], 0);
    }
    EXPECT_EQ(bytes, c.bytes) << c.n;
    EXPECT_EQ(recorder.waves.size(), 1u);
  }
}

TEST_F(RingStormBuilderTest, TheTargetRingsAreWiderWhenTheSecondVectorIsLevel) {
  for (const auto& [y, inner] : {std::pair{0.0f, 3.4f}, std::pair{1.0f, 2.4f}}) {
    CKesEffect& effect = Launch(552);
    effect.m_offset = {5, 0, 9};
    effect.m_offset2 = {56, y, 0};
    Run(effect, "ScriptForId552", Args({TexArg("effect\\ring_blue.tga")}), 0);
    const auto rings = Prims(effect, 121);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_FLOAT_EQ(rings[0]->m_layers[0].scale, inner);
    EXPECT_FLOAT_EQ(rings[0]->m_layers[2].scale, inner + 0.4f);
    EXPECT_EQ(rings[0]->m_layers[3].active, 0);
    EXPECT_EQ(rings[0]->m_offset.z, 9.0f);
    EXPECT_EQ(rings[0]->m_relPos.x, 56.0f);
  }
  CKesEffect& effect = Launch(1205);
  Run(effect, "ScriptForId1205", {}, 0);
  ASSERT_EQ(Prims(effect, 121).size(), 1u);
  EXPECT_EQ(Prims(effect, 121)[0]->m_layers[1].angle, 99);
}

TEST_F(RingStormBuilderTest, TheLateRingsStayOffForAVariant) {
  for (const auto& [variant, on] : {std::pair{0, 1}, std::pair{1, 0}}) {
    CKesEffect& effect = Launch(263);
    Run(effect, "ScriptForId248", Args({TexArg("effect\\ring_yellow.tga"), IntArg(variant)}), 0);
    const auto rings = Prims(effect, 41);
    ASSERT_EQ(rings.size(), 1u);
    for (const PrimLayer& layer : rings[0]->m_layers) EXPECT_EQ(layer.active, on) << variant;
    EXPECT_EQ(rings[0]->m_scale, 5.0f);
  }
}

TEST_F(RingStormBuilderTest, TheStormFunnelByVariant) {
  struct Case {
    int32_t variant;
    float wall;
    uint8_t first, fifth;
  };
  for (const Case& c : {Case{0, 40, 10, 0}, Case{2, 40, 10, 10}, Case{10, 14, 14, 1}}) {
    CKesEffect& effect = Launch(435);
    Run(effect, "ScriptForId435", Args({TexArg("effect\\storm2.tga"), IntArg(c.variant)}), 0);
    const auto funnels = Prims(effect, 103);
    ASSERT_EQ(funnels.size(), 1u);
    const PrimLayer& layer = funnels[0]->m_layers[0];
    EXPECT_EQ(layer.size, c.wall) << c.variant;
    EXPECT_EQ(layer.bytes[0], c.first) << c.variant;
    EXPECT_EQ(layer.bytes[4], c.variant);
    EXPECT_EQ(layer.bytes[5], c.fifth) << c.variant;
    EXPECT_EQ(funnels[0]->m_layers[1].active, 0);
  }
}

}  // namespace
