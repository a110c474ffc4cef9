// The shards out of the ground: the earth spike's centre and ring with its shake, the wall, field,
// stones, burst and splash by their counts and values, and the two paths that walk to the target
// and stop within reach of it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "effects/scripted/builderscript_fixture.h"
#include "support/skill_effect_fakes.h"

namespace {

class SpikesTest : public kestest::BuilderScriptTest {
 protected:
  struct Shake {
    int message;
    intptr_t a1;
    float amplitudes[3];
  };
  void RecordShakes() {
    ActorHooks.gameMessage = [this](int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) -> intptr_t {
      Shake shake{message, a1, {}};
      if (message == kReqCameraShakeAmplitude) {
        const intptr_t parts[] = {a1, a2, a3};
        for (int i = 0; i < 3; ++i) shake.amplitudes[i] = *reinterpret_cast<const float*>(parts[i]);
      }
      if (message == kReqCameraShake || message == kReqCameraShakeAmplitude) shakes.push_back(shake);
      return 0;
    };
  }
  std::vector<Shake> shakes;
};

TEST_F(SpikesTest, TheEarthSpikeThrustsACentreAndARingOfSixAndShakes) {
  struct Case {
    int32_t id;
    const char* texture;
    const char* wavePrefix;
  };
  for (const Case& c : {Case{79, "effect\\stone.bmp", "effect\\wizard_earthspike.wav"},
                        Case{619, "effect\\ice.tga", "effect\\EF_IceArrow"}}) {
    shakes.clear();
    RecordShakes();
    kestest::WaveRecorder recorder;
    const std::vector<const CEffectPrim*> shards = Burst(c.id);
    ASSERT_EQ(shards.size(), 7u) << c.id;
    ASSERT_EQ(recorder.waves.size(), 1u);
    EXPECT_EQ(recorder.waves[0].rfind(c.wavePrefix, 0), 0u) << recorder.waves[0];
    ASSERT_EQ(shakes.size(), 2u);
    EXPECT_EQ(shakes[0].message, kReqCameraShake);
    EXPECT_EQ(shakes[0].a1, 1);
    EXPECT_EQ(shakes[1].message, kReqCameraShakeAmplitude);
    EXPECT_EQ(shakes[1].amplitudes[0], 1.0f);
    EXPECT_EQ(shakes[1].amplitudes[1], 0.24f);
    EXPECT_EQ(shakes[1].amplitudes[2], 0.2f);
    const CEffectPrim& centre = *shards[0];
    EXPECT_EQ(centre.m_type, 9);
    EXPECT_EQ(centre.m_flags, 0x3u);
    EXPECT_EQ(centre.m_changeFrame, 12);
    EXPECT_EQ(centre.m_pendingSpeed, -1.2f);
    EXPECT_EQ(centre.m_period, 15);
    EXPECT_GE(centre.m_angle2, 80.0f);
    EXPECT_LT(centre.m_angle2, 100.0f);
    for (size_t k = 1; k < shards.size(); ++k) {
      const CEffectPrim& ring = *shards[k];
      const float s = 60.0f * static_cast<float>(k);
      EXPECT_GE(ring.m_angle, s - 60.0f) << k;
      EXPECT_LE(ring.m_angle, std::min(2.0f * s - 61.0f, 360.0f)) << k;
      EXPECT_EQ(ring.m_angle2, 100.0f);
      EXPECT_NEAR(std::hypot(ring.m_relPos.x, ring.m_relPos.z), 3.5f, 1e-3f);
      EXPECT_EQ(ring.m_period, 2);
      EXPECT_EQ(ring.m_texList[0], TextureNamed(c.texture));
      EXPECT_EQ(ring.m_fadeOutFrame, 230);
    }
  }
}

TEST_F(SpikesTest, TheLastRingSpikeOftenStandsAtAFullTurn) {
  int atFullTurn = 0;
  for (int n = 0; n < 40; ++n) {
    const std::vector<const CEffectPrim*> shards = Burst(79);
    ASSERT_EQ(shards.size(), 7u);
    EXPECT_GE(shards[6]->m_angle, 300.0f);
    EXPECT_LE(shards[6]->m_angle, 360.0f);
    if (shards[6]->m_angle == 360.0f) ++atFullTurn;
  }
  EXPECT_GT(atFullTurn, 10) << "j is drawn from 0..359, min(300 + j, 360) is 360 from j = 60 on";
}

TEST_F(SpikesTest, TheFixedShardScriptsLaunchTheirCountsAndLives) {
  struct Case {
    int32_t id;
    size_t shards;
    int32_t type;
    int32_t effectDuration;
    const char* texture;
  };
  for (const Case& c : {Case{732, 3, 9, 9999, "effect\\stone.bmp"}, Case{142, 25, 9, 300, "effect\\stone.bmp"},
                        Case{1399, 25, 9, 125, "effect\\stone.bmp"}, Case{132, 3, 9, 1000, "effect\\stone.bmp"},
                        Case{28, 8, 9, 100, "effect\\ice.tga"}, Case{51, 9, 2, 50, "effect\\ice.tga"}}) {
    CKesEffect& effect = Launch(c.id);
    effect.Update();
    const std::vector<const CEffectPrim*> shards = Prims(effect, {c.type});
    ASSERT_EQ(shards.size(), c.shards) << c.id;
    EXPECT_EQ(effect.GetDuration(), c.effectDuration) << c.id;
    for (const CEffectPrim* shard : shards) {
      EXPECT_EQ(shard->m_texList[0], TextureNamed(c.texture)) << c.id;
      if (c.type == 9) {
        EXPECT_NE(shard->m_flags & 0x1u, 0u) << c.id << ": a shard stops at its period";
      }
    }
  }
}

TEST_F(SpikesTest, TheSpikeFieldIsAGridWhoseSpikesOutliveTheLengthenedEffect) {
  CKesEffect& effect = Launch(142);
  effect.Update();
  const std::vector<const CEffectPrim*> shards = Prims(effect, {9});
  ASSERT_EQ(shards.size(), 25u);
  for (size_t i = 0; i < shards.size(); ++i) {
    EXPECT_EQ(shards[i]->m_relPos.x, -10.0f + 5.0f * static_cast<float>(i % 5));
    EXPECT_EQ(shards[i]->m_relPos.z, -10.0f + 5.0f * static_cast<float>(i / 5));
    EXPECT_GE(shards[i]->m_duration, 290);
    EXPECT_LE(shards[i]->m_duration, 319);
    EXPECT_EQ(shards[i]->m_flags, 0x3u);
    EXPECT_EQ(shards[i]->m_pendingVelocity[1], -1.0f);
    EXPECT_EQ(shards[i]->m_fadeOutFrame, -1);
    EXPECT_GE(shards[i]->m_height, 9.1f - 1e-4f);
    EXPECT_LE(shards[i]->m_height, 15.0f + 1e-4f);
  }
}

TEST_F(SpikesTest, TheStandingStonesTurnByThirds) {
  const std::vector<const CEffectPrim*> stones = Burst(132);
  ASSERT_EQ(stones.size(), 3u);
  const float angles[] = {720, 600, 480};
  const float places[][2] = {{0, -12}, {12, 6}, {-12, 6}};
  for (size_t i = 0; i < stones.size(); ++i) {
    EXPECT_EQ(stones[i]->m_angle, angles[i]);
    EXPECT_EQ(stones[i]->m_fadeOutFrame, 990);
    EXPECT_NE(stones[i]->m_renderFlags & 0x200, 0);
    EXPECT_EQ(stones[i]->m_relPos.x, places[i][0]);
    EXPECT_EQ(stones[i]->m_relPos.z, places[i][1]);
  }
}

TEST_F(SpikesTest, TheSplashPuffsSmokeOnFrames0And7) {
  CKesEffect& effect = Launch(51);
  EXPECT_EQ(EmittingFrames(effect, 20), (std::vector<int32_t>{0, 7}));
  EXPECT_EQ(Prims(effect, {0}).size(), 2u);
  const std::vector<const CEffectPrim*> shards = Prims(effect, {2});
  ASSERT_EQ(shards.size(), 9u);
  for (size_t i = 0; i < shards.size(); ++i) {
    EXPECT_EQ(shards[i]->m_width, i % 3 == 0 ? 10.0f : 4.0f) << i;
    EXPECT_GE(shards[i]->m_speed, i % 3 == 0 ? 12.8f : 4.8f) << i;
    const float theta = 40.0f * static_cast<float>(i);
    EXPECT_GE(shards[i]->m_angle, theta - 15.0f);
    EXPECT_LT(shards[i]->m_angle, theta + 45.0f);
  }
}

TEST_F(SpikesTest, TheStonePathStandsAStoneEverySixUnitsAndTheOneWithinReachIsLast) {
  kestest::WaveRecorder recorder;
  master->m_pos = {0, 0, 0};
  CKesEffect& effect = Launch(123, master, {31, 0, 0});
  for (int i = 0; i < 60; ++i) effect.Update();
  EXPECT_EQ(effect.m_state, 1);
  const std::vector<const CEffectPrim*> stones = Prims(effect, {9});
  ASSERT_EQ(stones.size(), 6u);
  for (size_t i = 0; i < stones.size(); ++i) {
    EXPECT_NEAR(stones[i]->m_relPos.x, 2.0f + 6.0f * static_cast<float>(i), 1e-3f) << i;
    EXPECT_NEAR(stones[i]->m_relPos.z, 0.0f, 1e-3f);
    EXPECT_EQ(stones[i]->m_relPos.y, 20.0f);
  }
  EXPECT_LE(std::fabs(31.0f - stones.back()->m_relPos.x), 2.5f);
  EXPECT_GT(std::fabs(31.0f - stones[stones.size() - 2]->m_relPos.x), 2.5f);
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\EF_FrostDiver.wav"});
}

TEST_F(SpikesTest, TheIcePathRunsAShardAFrameAndNothingWithMinimalEffects) {
  struct Case {
    int32_t id;
    int32_t minimal;
    size_t shards;
    int32_t state;
  };
  // Points at 5, 7, 9, ... ; 19 is the first within 2.5 of 21.
  for (const Case& c : {Case{27, 0, 8, 1}, Case{801, 0, 8, 1}, Case{27, 1, 0, 0}, Case{801, 1, 0, 0}}) {
    context->m_isMinEffect = c.minimal;
    CKesEffect& effect = Launch(c.id, master, {0, 0, 21});
    for (int i = 0; i < 40; ++i) effect.Update();
    EXPECT_EQ(effect.m_state, c.state) << c.id;
    const std::vector<const CEffectPrim*> shards = Prims(effect, {9});
    ASSERT_EQ(shards.size(), c.shards) << c.id << " " << c.minimal;
    for (size_t i = 0; i < shards.size(); ++i) {
      const float along = 5.0f + 2.0f * static_cast<float>(i);
      EXPECT_NEAR(shards[i]->m_relPos.z, along, 1.5f) << i;
      EXPECT_EQ(shards[i]->m_texList[0], TextureNamed("effect\\ice.tga"));
    }
  }
}

TEST_F(SpikesTest, APathToATargetOfNoNumberRunsWithoutEverArriving) {
  for (const CVec3& target : {CVec3{NAN, 0, 5}, CVec3{1e30f, 0, -1e30f}}) {
    for (int32_t id : {123, 27}) {
      CKesEffect& effect = Launch(id, master, target);
      for (int i = 0; i < 30; ++i) effect.Update();
      EXPECT_EQ(effect.m_state, 0) << id;
      for (const CEffectPrim* shard : Prims(effect)) EXPECT_TRUE(std::isfinite(shard->m_relPos.x)) << id;
    }
  }
}

}  // namespace
