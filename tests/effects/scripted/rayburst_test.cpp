// The ray bursts and the falling particles: what each ray burst launches and how long it lives,
// the bash's silence with minimal effects, the steal's spray, and the snowfall's frames, flakes
// and its place on the local player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/player.h"
#include "effects/primitives/snowflakes.h"
#include "effects/scripted/builderscript_fixture.h"
#include "support/skill_effect_fakes.h"

namespace {

using RayBurstTest = kestest::BuilderScriptTest;

TEST_F(RayBurstTest, TheBashIsSilentAndEmptyWithMinimalEffects) {
  for (int32_t minimal : {0, 1}) {
    context->m_isMinEffect = minimal;
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(16);
    Run(effect, 50);
    if (minimal) {
      EXPECT_TRUE(recorder.waves.empty());
      EXPECT_TRUE(effect.GetPrimList().empty());
      continue;
    }
    EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\EF_Bash.wav"});
    const std::vector<const CEffectPrim*> discs = Prims(effect, {4});
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0]->m_radius, 100.0f);
    EXPECT_FLOAT_EQ(discs[0]->m_alphaSpeed, 170.0f / 6.0f);
    EXPECT_EQ(discs[0]->m_fadeOutFrame, 30);
    EXPECT_EQ(Prims(effect, {3}).size(), 20u);
  }
}

TEST_F(RayBurstTest, TheRaysOfEachBurstTakeItsLifeLengthAndAlpha) {
  struct Case {
    int32_t id;
    int32_t life;
    float leastSpeed, mostSpeed;
    bool fades;
  };
  for (const Case& c : {Case{16, 40, 2.0f, 4.9f, true}, Case{99, 70, 5.0f, 7.9f, true},
                        Case{98, 80, 50.0f / 13.0f, 69.0f / 13.0f, false}}) {
    const std::vector<const CEffectPrim*> rays = Burst(c.id, {3});
    ASSERT_EQ(rays.size(), 20u) << c.id;
    for (const CEffectPrim* ray : rays) {
      EXPECT_EQ(ray->m_duration, c.life) << c.id;
      EXPECT_EQ(ray->m_relPos.y, -40.0f);
      EXPECT_GE(ray->m_heightSpeed, c.leastSpeed - 1e-4f) << c.id;
      EXPECT_LE(ray->m_heightSpeed, c.mostSpeed + 1e-4f) << c.id;
      EXPECT_GE(ray->m_arcAngle, 0.5f);
      EXPECT_LE(ray->m_arcAngle, 2.9f + 1e-4f);
      EXPECT_FLOAT_EQ(ray->m_angleAccel, ray->m_angleSpeed / static_cast<float>(c.life) / -1.5f);
      EXPECT_EQ(ray->m_alpha, c.fades ? 0.0f : 254.0f) << c.id;
      EXPECT_EQ(ray->m_texList[0], TextureNamed("EFFECT\\alpha_center.tga"));
    }
  }
}

TEST_F(RayBurstTest, TheFlashSheetDimsByItsKeys) {
  kestest::WaveRecorder recorder;
  const std::vector<const CEffectPrim*> sheets = Burst(99, {15});
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]->m_flags, 0x41u);
  EXPECT_EQ(sheets[0]->m_keyFrames, (std::vector<float>{40, 100}));
  EXPECT_EQ(sheets[0]->m_keyMaxAlpha, (std::vector<float>{200, 80}));
  EXPECT_EQ(sheets[0]->m_fadeOutFrame, 60);
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\hunter_flasher.wav"});
}

TEST_F(RayBurstTest, TheRushLivesThreeHundredFramesWhileItsRaysEndAt80) {
  kestest::WaveRecorder recorder;
  CKesEffect& effect = Launch(98);
  EXPECT_EQ(Run(effect, 1000), 299);
  EXPECT_EQ(recorder.waves,
            (std::vector<std::string>{"effect\\black_adrenalinerush_a.wav", "effect\\black_adrenalinerush_b.wav"}));
  for (const CEffectPrim* ray : Prims(effect, {3})) {
    EXPECT_EQ(ray->m_changeFrame, 40);
    EXPECT_EQ(ray->m_pendingHeightSpeed, 0.0f);
    EXPECT_GE(ray->m_pendingSpeed, 1.5f);
    EXPECT_LT(ray->m_pendingSpeed, 2.45f);
  }
  const std::vector<const CEffectPrim*> sparks = Prims(effect, {7});
  ASSERT_EQ(sparks.size(), 4u);
  for (size_t i = 0; i < sparks.size(); ++i) {
    EXPECT_EQ(sparks[i]->m_angle, 90.0f * static_cast<float>(i));
    EXPECT_EQ(sparks[i]->m_duration, 100);
    EXPECT_FLOAT_EQ(sparks[i]->m_angleSpeed, 0.3f);
    EXPECT_EQ(sparks[i]->m_fadeOutFrame, 90);
  }
}

TEST_F(RayBurstTest, TheStealSpraysTenSparksFromAboveTheEffect) {
  kestest::WaveRecorder recorder;
  const std::vector<const CEffectPrim*> sparks = Burst(18);
  ASSERT_EQ(sparks.size(), 10u);
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\EF_Steal.wav"});
  for (const CEffectPrim* spark : sparks) {
    EXPECT_EQ(spark->m_type, 6);
    EXPECT_EQ(spark->m_duration, 50);
    EXPECT_EQ(spark->m_fadeOutFrame, 34);
    const CVec3& d = spark->m_drift;
    const float reach = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    EXPECT_GE(reach, 3.99f);
    EXPECT_LE(reach, 7.01f);
    EXPECT_FLOAT_EQ(spark->m_relPos.y, d.y - 10.0f);
    EXPECT_LT(spark->m_vSpeed, 0.0f);
  }
}

class SnowfallTest : public kestest::BuilderScriptTest {
 protected:
  void SetUp() override {
    BuilderScriptTest::SetUp();
    player = &AddWorldPlayer<CPlayer>(4500);
    player->m_pos = {120, 0, -40};
  }
  CPlayer* player = nullptr;
};

TEST_F(SnowfallTest, TwoFlakesAnUpdateUntilTheLast160Frames) {
  CKesEffect& effect = Launch(162, player);
  effect.SetDuration(400);
  std::vector<int32_t> frames;
  for (int i = 0; i < 400; ++i) {
    const size_t before = SnowFlakes.CountOf(effect);
    const int32_t frame = effect.m_frame;
    const bool alive = effect.Update();
    const size_t added = SnowFlakes.CountOf(effect) - before;
    if (added) {
      EXPECT_EQ(added, 2u) << frame;
      frames.push_back(frame);
    }
    if (!alive) break;
  }
  ASSERT_EQ(frames.size(), 240u);
  EXPECT_EQ(frames.front(), 0);
  EXPECT_EQ(frames.back(), 239);
  EXPECT_TRUE(effect.GetPrimList().empty()) << "the flakes are the snow store's records";
  ASSERT_EQ(SnowFlakes.CountOf(effect), 480u);
  for (const SnowFlake& flake : SnowFlakes.Records()) {
    if (SnowFlakes.MasterOf(flake) != &effect) continue;
    EXPECT_EQ(flake.duration, 320);
    EXPECT_EQ(flake.fadeOutFrame, 256);
    EXPECT_EQ(flake.origin.x, 120.0f);
    EXPECT_FLOAT_EQ(flake.relPos.y, -100.0f);
    const float reach = std::hypot(flake.relPos.x, flake.relPos.z);
    EXPECT_GE(reach, 0.99f);
    EXPECT_LE(reach, 300.01f);
    EXPECT_GE(flake.scale, 0.5f);
    EXPECT_LE(flake.scale, 0.781f);
  }
}

TEST_F(SnowfallTest, TheSnowStaysOnThePlayerAndFallsOnNobodyWithoutOne) {
  CKesEffect& effect = Launch(162, master);
  effect.Update();
  EXPECT_EQ(effect.m_pos.x, 120.0f) << "on the player, not the master";
  world->m_player = nullptr;
  const size_t before = SnowFlakes.CountOf(effect);
  ASSERT_GT(before, 0u);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(effect.Update());
  EXPECT_EQ(SnowFlakes.CountOf(effect), before);
  world->m_player = player;
}

}  // namespace
