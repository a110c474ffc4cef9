// The bolts aimed at the target point and the circling sights: the volley by level with its
// frames and fan, the spears' speeds and alphas, the water ball, and where the sights stand by
// their frame, with the burst that ends the sight on its master.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "effects/scripted/builderscript_fixture.h"
#include "support/skill_effect_fakes.h"

namespace {

using AimedBoltsTest = kestest::BuilderScriptTest;

TEST_F(AimedBoltsTest, TheSpiritBoltsLeaveByLevelEveryElevenFramesFanned) {
  struct Case {
    int32_t level;
    std::vector<int32_t> frames;
    std::vector<float> fans;
  };
  for (const Case& c : {Case{3, {6, 17, 28}, {0, 90, 180}}, Case{1, {6}, {1}}, Case{2, {6, 17}, {90, 270}},
                        Case{5, {6, 17, 28, 39, 50}, {-45, 0, 45, 90, 135}}, Case{0, {}, {}}, Case{6, {}, {}},
                        Case{-1, {}, {}}, Case{32767, {}, {}}}) {
    for (int32_t id : {15, 451}) {
      kestest::WaveRecorder recorder;
      CKesEffect& effect = Launch(id, master, {0, 0, 80});
      effect.m_level = c.level;
      EXPECT_EQ(EmittingFrames(effect, 100), c.frames) << id << " level " << c.level;
      EXPECT_EQ(recorder.waves.size(), c.frames.size()) << "no bolt, no sound";
      const std::vector<const CEffectPrim*> bolts = Prims(effect, {8});
      ASSERT_EQ(bolts.size(), c.fans.size());
      for (size_t i = 0; i < bolts.size(); ++i) {
        EXPECT_EQ(bolts[i]->m_angle3, c.fans[i]) << c.level;
        EXPECT_FLOAT_EQ(bolts[i]->m_radius, 80.0f);
        EXPECT_FLOAT_EQ(bolts[i]->m_speed, 2.0f) << "80 in its 40 frames";
        EXPECT_FLOAT_EQ(bolts[i]->m_vAccel, -2.0f * 3.5f / 40.0f);
        EXPECT_EQ(bolts[i]->m_segCount, 12);
        EXPECT_EQ(bolts[i]->m_scale, 2.75f);
      }
    }
  }
}

TEST_F(AimedBoltsTest, TheSpearsFadeAndCoverTheDistanceInTheirLife) {
  CKesEffect& effect = Launch(80, master, {100, 0, 0});
  EXPECT_EQ(EmittingFrames(effect, 20), (std::vector<int32_t>{0, 4, 8, 12}));
  const std::vector<const CEffectPrim*> spears = Prims(effect, {5});
  ASSERT_EQ(spears.size(), 4u);
  const float alphas[] = {254, 180, 130, 80};
  for (size_t i = 0; i < spears.size(); ++i) {
    EXPECT_NEAR(spears[i]->m_speed, -6.67f, 0.01f);
    EXPECT_EQ(spears[i]->m_alpha, alphas[i]);
    EXPECT_EQ(spears[i]->m_flags & 0x120u, 0x120u);
    EXPECT_GE(spears[i]->m_direction, 0.0f);
    EXPECT_LT(spears[i]->m_direction, 360.0f);
  }
}

TEST_F(AimedBoltsTest, AWaterBallOnItsCasterStaysPut) {
  struct Case {
    CVec3 target;
    float radius;
  };
  for (const Case& c : {Case{{0, 0, 0}, 0}, Case{{30, 0, 40}, 50}, Case{{NAN, 0, 0}, 0}, Case{{1e30f, 0, 0}, 1e30f}}) {
    CKesEffect& effect = Launch(117, master, c.target);
    effect.Update();
    const std::vector<const CEffectPrim*> balls = Prims(effect, {8});
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0]->m_radius, c.radius);
    EXPECT_EQ(balls[0]->m_angle3, 0.0f);
    EXPECT_EQ(balls[0]->m_scale, 0.75f);
    EXPECT_TRUE(std::isfinite(balls[0]->m_speed));
  }
}

class SightSpritesTest : public kestest::BuilderScriptTest {
 protected:
  // The sprite (not the shadow) an effect of the id launches on the frame, or null.
  const CEffectPrim* SpriteOnFrame(int32_t id, int32_t frame) {
    CKesEffect& effect = Launch(id);
    effect.m_frame = frame;
    effect.Update();
    return effect.GetPrimList().empty() ? nullptr : effect.GetPrimList().front();
  }
};

TEST_F(SightSpritesTest, TheSightAndTheSparkStandByTheirFramesAngle) {
  struct Case {
    int32_t id, frame;
    int32_t degrees;  // the whole angle on the circle
    float height;
  };
  for (const Case& c : {Case{22, 0, 0, -20}, Case{22, 36, 180, -20}, Case{22, 2, 350, -20}, Case{33, 3, 349, -10},
                        Case{33, 0, 0, -10}, Case{33, 300, 360 - 1153 % 360, -10}}) {
    const CEffectPrim* sprite = SpriteOnFrame(c.id, c.frame);
    ASSERT_NE(sprite, nullptr) << c.id << " " << c.frame;
    EXPECT_NEAR(sprite->m_relPos.x, 15.0f * GetSinByDegree(c.degrees), 1e-4f) << c.id << " " << c.frame;
    EXPECT_NEAR(sprite->m_relPos.z, -15.0f * GetCosByDegree(c.degrees), 1e-4f) << c.id << " " << c.frame;
    EXPECT_EQ(sprite->m_relPos.y, c.height);
  }
  EXPECT_EQ(SpriteOnFrame(22, 1), nullptr) << "odd frames launch nothing";
  EXPECT_EQ(SpriteOnFrame(33, 4), nullptr);
  // A frame count far past any life turns no angle wildly.
  const CEffectPrim* far = SpriteOnFrame(22, 2000000000);
  ASSERT_NE(far, nullptr);
  EXPECT_TRUE(std::isfinite(far->m_relPos.x));
}

TEST_F(SightSpritesTest, TheBurstEndsTheSightAndThrowsFourWavesOfEight) {
  master->LaunchEffect(22, {}, 0);
  ASSERT_TRUE(master->HasEffect(22));
  kestest::WaveRecorder recorder;
  CKesEffect& effect = Launch(62);
  EXPECT_EQ(EmittingFrames(effect, 30), (std::vector<int32_t>{0, 5, 10, 15}));
  EXPECT_FALSE(master->HasEffect(22)) << "message 109 ended it";
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\wizard_sightrasher.wav"});
  const std::vector<const CEffectPrim*> sprites = Prims(effect, {5});
  ASSERT_EQ(sprites.size(), 64u);
  const std::vector<const CEffectPrim*> rings = Prims(effect, {12});
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0]->m_fadeOutFrame, 20);
  // The last wave's first sprite: frame 15.
  const CEffectPrim& late = *sprites[48];
  EXPECT_EQ(late.m_duration, 70);
  EXPECT_NEAR(late.m_relPos.z, -8.0f, 1e-4f);
  EXPECT_EQ(late.m_relPos.y, -15.0f);
  EXPECT_EQ(late.m_alpha, 120.0f);
  EXPECT_EQ(late.m_changeFrame, 20);
  EXPECT_EQ(late.m_fadeOutFrame, 50);
  const CEffectPrim& lateShadow = *sprites[56];
  EXPECT_EQ(lateShadow.m_relPos.y, 0.0f);
  EXPECT_EQ(lateShadow.m_frameDelay, 3);
  EXPECT_FLOAT_EQ(lateShadow.m_scale, 0.5f);
}

}  // namespace
