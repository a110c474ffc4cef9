// The travelling primitives: the fire balls' frames, looks and speeds toward the target, the fire
// arrows by level with their sparks and landings, the motes by count, and the falcon strikes that
// count their own hits.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "effects/scripted/builderscript_fixture.h"
#include "support/skill_effect_fakes.h"

namespace {

class ProjectilesTest : public kestest::BuilderScriptTest {
 protected:
  static BuilderArgs IntArg(int32_t value) {
    BuilderArgs args;
    args.count = 1;
    args.arg[0] = {BuilderArgKind::kInt, value, static_cast<float>(value), nullptr};
    return args;
  }
  // One world tick of the effect and of its primitives still running (the world's part).
  static bool Tick(CKesEffect& effect, std::set<CEffectPrim*>& ended) {
    const bool alive = effect.Update();
    for (const CEffectPrim* prim : effect.GetPrimList()) {
      auto* running = const_cast<CEffectPrim*>(prim);
      if (!ended.count(running) && !running->Update()) ended.insert(running);
    }
    return alive;
  }
};

TEST_F(ProjectilesTest, TheFireBallLeadsOnFrame20AndItsGoldenTrailFades) {
  kestest::WaveRecorder recorder;
  CKesEffect& effect = Launch(24, master, {0, 0, 100});
  EXPECT_EQ(EmittingFrames(effect, 40), (std::vector<int32_t>{20, 24, 28, 32}));
  EXPECT_EQ(recorder.waves.size(), 4u);
  const std::vector<const CEffectPrim*> balls = Prims(effect, {5});
  ASSERT_EQ(balls.size(), 4u);
  const float alphas[] = {254, 180, 130, 80};
  for (size_t i = 0; i < balls.size(); ++i) {
    EXPECT_EQ(balls[i]->m_alpha, alphas[i]) << i;
    EXPECT_EQ(balls[i]->m_green, i == 0 ? 255 : 199) << i;
    EXPECT_EQ(balls[i]->m_scale, 1.3f);
    EXPECT_FLOAT_EQ(balls[i]->m_speed, -100.0f / 20.0f) << "the ball covers the distance in its life";
    EXPECT_EQ(balls[i]->m_flags & 0x120u, 0x120u);
    EXPECT_EQ(balls[i]->m_relPos.y, -15.0f);
  }
}

TEST_F(ProjectilesTest, ATargetOnTheCasterOrOfNoNumberThrowsABallThatStays) {
  for (const CVec3& target : {CVec3{0, 0, 0}, CVec3{NAN, 0, 1e30f}, CVec3{1e30f, 0, -1e30f}}) {
    CKesEffect& effect = Launch(24, master, target);
    for (int i = 0; i <= 20; ++i) effect.Update();
    const std::vector<const CEffectPrim*> balls = Prims(effect, {5});
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_TRUE(std::isfinite(balls[0]->m_speed));
    EXPECT_TRUE(std::isfinite(balls[0]->m_angle));
  }
}

TEST_F(ProjectilesTest, TheVolleysFireBlueGreenAndRedFadingBeforeTheirSound) {
  kestest::WaveRecorder recorder;
  CKesEffect& effect = Launch(751, master, {50, 0, 0});
  std::vector<int32_t> heard;
  std::vector<int32_t> fired;
  for (int i = 0; i < 20; ++i) {
    const size_t waves = recorder.waves.size();
    const size_t prims = effect.GetPrimList().size();
    const int32_t frame = effect.m_frame;
    effect.Update();
    if (recorder.waves.size() > waves) heard.push_back(frame);
    if (effect.GetPrimList().size() > prims) fired.push_back(frame);
  }
  EXPECT_EQ(heard, std::vector<int32_t>{5});
  EXPECT_EQ(fired, (std::vector<int32_t>{0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15}));
  const std::vector<const CEffectPrim*> balls = Prims(effect, {5});
  ASSERT_EQ(balls.size(), 12u);
  const int32_t greens[] = {155, 255, 155};
  for (size_t i = 0; i < balls.size(); ++i) {
    EXPECT_EQ(balls[i]->m_alpha, 200.0f - 40.0f * static_cast<float>(i % 4)) << i;
    EXPECT_EQ(balls[i]->m_green, greens[i / 4]) << i;
    EXPECT_EQ(balls[i]->m_scale, 1.0f);
  }
  // The green volley turns 5 degrees one way, the red one 5 the other.
  EXPECT_NEAR(balls[4]->m_angle - balls[0]->m_angle, 5.0f, 1e-3f);
  EXPECT_NEAR(balls[8]->m_angle - balls[0]->m_angle, -5.0f, 1e-3f);
}

TEST_F(ProjectilesTest, TheFireArrowsFollowTheLevelAndEachLandingFlashesARing) {
  struct Case {
    int32_t level;
    std::vector<int32_t> arrows;
  };
  for (const Case& c : {Case{3, {12, 22, 32}}, Case{0, {}}, Case{-4, {}}, Case{1, {12}}}) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(31);
    effect.m_level = c.level;
    std::set<CEffectPrim*> ended;
    std::vector<int32_t> arrows;
    std::vector<int32_t> sparks;
    for (int i = 0; i < 159; ++i) {
      const size_t arrowsBefore = Prims(effect, {16}).size();
      const size_t sparksBefore = Prims(effect, {5}).size();
      const int32_t frame = effect.m_frame;
      ASSERT_TRUE(Tick(effect, ended));
      if (Prims(effect, {16}).size() > arrowsBefore) arrows.push_back(frame);
      if (Prims(effect, {5}).size() > sparksBefore) sparks.push_back(frame);
    }
    EXPECT_EQ(arrows, c.arrows) << c.level;
    EXPECT_EQ(Prims(effect, {12}).size(), c.arrows.size()) << c.level << ": a ring for each landing";
    ASSERT_EQ(recorder.waves.size(), 1u) << c.level;
    EXPECT_EQ(recorder.waves[0].rfind("effect\\EF_FireArrow", 0), 0u);
    ASSERT_FALSE(sparks.empty());
    for (const int32_t frame : sparks) EXPECT_EQ(frame % 4, 0) << c.level;
    EXPECT_EQ(sparks.front(), 4);
    for (const CEffectPrim* arrow : Prims(effect, {16})) {
      EXPECT_EQ(arrow->m_texCount, 6);
      EXPECT_EQ(arrow->m_width, 14.0f);
    }
  }
}

TEST_F(ProjectilesTest, AHugeLevelFiresNoMoreArrowsThanTheLifeHasFrames) {
  CKesEffect& effect = Launch(31);
  effect.m_level = 32767;
  EXPECT_EQ(Run(effect, 1000), 159);
  EXPECT_EQ(Prims(effect, {16}).size(), 15u) << "frames 12 to 152";
}

TEST_F(ProjectilesTest, TheMotesFanOutByCountAndArcToTheTarget) {
  struct Case {
    int32_t id;
    int32_t count;  // given to the builder; -1: the id's row
    std::vector<float> fans;
    int32_t red, blue;
  };
  for (const Case& c : {Case{216, -1, {-90, 0, 90}, 250, 100}, Case{1052, -1, {-90}, 250, 100},
                        Case{217, -1, {-90, 0, 90}, 100, 250}, Case{216, 0, {}, 0, 0}, Case{216, -7, {}, 0, 0}}) {
    CKesEffect& effect = Launch(c.id, master, {30, 0, 40});
    if (c.count >= 0 || c.count < -1) {
      CallBuilder(effect, "ScriptForId216", IntArg(c.count));
    } else {
      effect.Update();
    }
    const std::vector<const CEffectPrim*> motes = Prims(effect);
    ASSERT_EQ(motes.size(), c.fans.size()) << c.id << " " << c.count;
    for (size_t i = 0; i < motes.size(); ++i) {
      EXPECT_EQ(motes[i]->m_type, 8);
      EXPECT_EQ(motes[i]->m_angle3, c.fans[i]) << c.id;
      EXPECT_FLOAT_EQ(motes[i]->m_radius, 50.0f) << c.id;
      EXPECT_FLOAT_EQ(motes[i]->m_speed, 2.0f * 50.0f / 60.0f) << c.id;
      EXPECT_EQ(motes[i]->m_red, c.red) << c.id;
      EXPECT_EQ(motes[i]->m_blue, c.blue) << c.id;
      EXPECT_EQ(motes[i]->m_segCount, 7);
      EXPECT_NEAR(std::hypot(motes[i]->m_drift.x, motes[i]->m_drift.z), 1.0f, 1e-4f);
      EXPECT_EQ(motes[i]->m_rotAxis[0], motes[i]->m_drift.x);
    }
  }
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(ProjectilesTest, TwoFalconStrikesCountTheirOwnHits) {
  kestest::WaveRecorder recorder;
  CKesEffect& first = Launch(115);
  first.m_level = 3;
  for (int i = 0; i < 20; ++i) first.Update();
  CKesEffect& second = Launch(115);
  second.m_level = 5;
  for (int i = 0; i < 120; ++i) {
    first.Update();
    second.Update();
  }
  for (CKesEffect* strike : {&first, &second}) {
    EXPECT_EQ(Prims(*strike, {16}).size(), 10u) << "ten feathers";
    const std::vector<const CEffectPrim*> hits = Prims(*strike, {13});
    EXPECT_EQ(hits.size(), static_cast<size_t>(strike->m_level));
    for (const CEffectPrim* hit : hits) {
      EXPECT_GE(hit->m_relPos.x, 0.0f);
      EXPECT_LE(hit->m_relPos.x, 2.0f);
      EXPECT_GE(hit->m_relPos.y, -12.0f);
      EXPECT_LE(hit->m_relPos.y, -2.0f);
      EXPECT_EQ(hit->m_fadeOutFrame, 6);
    }
  }
  std::vector<std::string> expected;
  for (int i = 0; i < 2; ++i) expected.push_back("effect\\hunter_blitzbeat_1st.wav");
  for (int i = 0; i < 2; ++i) expected.push_back("effect\\hunter_blitzbeat.wav");
  std::sort(recorder.waves.begin(), recorder.waves.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(recorder.waves, expected);
}

TEST_F(ProjectilesTest, AFalconStrikeOfLevelZeroShowsOnlyItsFeathers) {
  CKesEffect& effect = Launch(115);
  EXPECT_EQ(EmittingFrames(effect, 300), std::vector<int32_t>{0});
  EXPECT_EQ(Prims(effect, {16}).size(), 10u);
}

}  // namespace
