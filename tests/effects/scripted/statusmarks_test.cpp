// The marks of a state: the signs and streaks of the slow and endure marks, the wandering glitter,
// the coins and their end, the cloak's alpha, the cues of an animation and when they end, and the
// afterimages of a dash with the point they stand on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/hallupc.h"
#include "actors/pc.h"
#include "core/shell/gamerequestids.h"
#include "effects/scripted/builderscript_fixture.h"
#include "support/effect_writers.h"
#include "support/image_writers.h"
#include "support/skill_effect_fakes.h"
#include "world/world.h"

namespace {

class StatusMarksTest : public kestest::BuilderScriptTest {
 protected:
  // An animation of that many frames under the id's file name.
  void WriteStr(const std::string& name, int32_t frames) {
    kestest::StrFile f;
    f.frameCount = frames;
    f.layers = {kestest::StrLayer{}, kestest::StrLayer{{"a"}, {kestest::StrKey(0), kestest::StrKey(frames - 1)}}};
    kestest::WriteDataFile(dir.Path(), "texture\\effect\\" + name, kestest::MakeStr(f));
  }
};

TEST_F(StatusMarksTest, TheEndureSignShrinksWhileFiftyStreaksFlyIn) {
  kestest::WaveRecorder recorder;
  CKesEffect& effect = Launch(11);
  EXPECT_EQ(Run(effect, 200), 79) << "the endure lives its 80 frames";
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\EF_Endure.wav"});
  const std::vector<const CEffectPrim*> prims = Prims(effect, {0});
  ASSERT_EQ(prims.size(), 51u) << "the sign and a streak on each of frames 0 to 49";
  const CEffectPrim& sign = *prims[0];
  EXPECT_EQ(sign.m_width, 150.0f);
  EXPECT_EQ(sign.m_period, 45);
  EXPECT_FLOAT_EQ(sign.m_widthAccel, 5.0f / 45.0f);
  EXPECT_EQ(sign.m_fadeOutFrame, 54);
  EXPECT_NE(sign.m_flags & 0x2u, 0u);
  EXPECT_EQ(sign.m_texList[0], TextureNamed("effect\\endure.tga"));
  for (size_t i = 1; i < prims.size(); ++i) {
    const CEffectPrim& streak = *prims[i];
    EXPECT_EQ(streak.m_duration, 40);
    EXPECT_EQ(streak.m_speed, -4.0f);
    EXPECT_EQ(streak.m_fadeOutFrame, 27);
    const float far = std::hypot(streak.m_relPos.x, streak.m_relPos.y + 20.0f);
    EXPECT_GE(far, 99.9f);
    EXPECT_LE(far, 139.1f);
  }
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(StatusMarksTest, TheSlowMarkSinksOverTheMasterAndStreaksRiseOnEvenFrames) {
  kestest::WaveRecorder recorder;
  master->m_pos = {30, 0, -10};
  CKesEffect& effect = Launch(38);
  EXPECT_EQ(EmittingFrames(effect, 9), (std::vector<int32_t>{0, 2, 4, 6, 8}));
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\EF_DecAgility.wav"});
  const std::vector<const CEffectPrim*> signs = Prims(effect, {0});
  ASSERT_EQ(signs.size(), 1u);
  EXPECT_EQ(signs[0]->m_relPos.y, -80.0f);
  EXPECT_EQ(signs[0]->m_width, 40.0f);
  EXPECT_EQ(signs[0]->m_fadeOutFrame, 85);
  EXPECT_FLOAT_EQ(signs[0]->m_alphaSpeed, 200.0f / 15.0f);
  const std::vector<const CEffectPrim*> streaks = Prims(effect, {16});
  ASSERT_EQ(streaks.size(), 5u);
  for (const CEffectPrim* streak : streaks) {
    EXPECT_EQ(streak->m_fadeOutFrame, 30);
    EXPECT_FLOAT_EQ(streak->m_relPos.y, -20.0f);
    EXPECT_GE(streak->m_width, 3.0f);
    EXPECT_LT(streak->m_width, 9.0f);
  }
  master->m_pos = {50, 0, 5};
  effect.Update();
  EXPECT_EQ(effect.m_pos.x, 50.0f) << "the mark follows its master";
}

TEST_F(StatusMarksTest, TheWanderingGlitterBrightensAt40AndIsOutBy100) {
  CKesEffect& effect = Launch(45);
  EXPECT_EQ(EmittingFrames(effect, 300), std::vector<int32_t>{0});
  EXPECT_EQ(effect.GetDuration(), 140);
  ASSERT_EQ(effect.GetPrimList().size(), 1u);
  const CEffectPrim& glitter = *effect.GetPrimList().front();
  EXPECT_EQ(glitter.m_flags & 0x84u, 0x84u);
  EXPECT_EQ(glitter.m_duration, 140);
  EXPECT_EQ(glitter.m_maxAlpha, 80.0f);
  EXPECT_EQ(glitter.m_useAlphaKeys, 1);
  EXPECT_EQ(glitter.m_keyFrames, (std::vector<float>{40, 100}));
  EXPECT_EQ(glitter.m_keyValues, (std::vector<float>{120, 0}));
  EXPECT_EQ(glitter.m_keyMaxAlpha, (std::vector<float>{200, 80}));
  EXPECT_GE(glitter.m_period, 5);
  EXPECT_LT(glitter.m_period, 30);
}

TEST_F(StatusMarksTest, TheCoinsFallOnFrame20UnlessMinimalAndTheShowerEndsAt100) {
  struct Case {
    int32_t minimal;
    size_t coins;
  };
  for (const Case& c : {Case{0, 5}, Case{1, 0}}) {
    context->m_isMinEffect = c.minimal;
    CKesEffect& effect = Launch(10);
    effect.SetDuration(500);
    const std::vector<int32_t> frames = EmittingFrames(effect, 400);
    EXPECT_EQ(effect.m_frame, 100) << "the shower ends itself at frame 100";
    EXPECT_EQ(frames, c.coins ? std::vector<int32_t>{20} : std::vector<int32_t>{}) << c.minimal;
    const std::vector<const CEffectPrim*> coins = Prims(effect, {6});
    ASSERT_EQ(coins.size(), c.coins);
    for (const CEffectPrim* coin : coins) {
      EXPECT_EQ(coin->m_bounceSound, 1);
      EXPECT_EQ(coin->m_segCount, 2);
      EXPECT_EQ(coin->m_scale, 2.0f);
      EXPECT_EQ(std::fmod(coin->m_angle, 30.0f), 0.0f);
      EXPECT_LT(coin->m_vSpeed, 0.0f) << "thrown up";
      EXPECT_FLOAT_EQ(coin->m_vAccel, -4.0f * coin->m_vSpeed / static_cast<float>(coin->m_duration));
    }
  }
}

TEST_F(StatusMarksTest, TheCloakHoldsTheMasterAtAlpha50ForItsWholeLife) {
  for (int32_t id : {120, 744}) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(id);
    for (int i = 0; i < 30; ++i) {
      master->m_color = 0xFF123456u;
      ASSERT_TRUE(effect.Update());
      EXPECT_EQ(master->m_color, 0x32123456u) << id;
    }
    EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\assasin_cloaking.wav"}) << id;
  }
}

TEST_F(StatusMarksTest, TheCuesOfAnAnimationEndWithItAndThePillarShakesOnceAt35) {
  struct Case {
    int32_t id;
    const char* str;
    std::vector<std::string> waves;
    std::vector<int32_t> shakes;
  };
  const std::vector<Case> cases = {
      {153, "Concentration.str", {"effect\\ac_concentration.wav"}, {}},
      {750, "Concentration.str", {"effect\\ac_concentration.wav"}, {}},
      {102, "CrashEarth.str", {"effect\\wizard_fire_pillar_b.wav"}, {35}},
      {795, "powerswing.str", {"effect\\wizard_fire_pillar_b.wav"}, {35}},
  };
  for (const Case& c : cases) {
    WriteStr(c.str, 50);
    std::vector<int32_t> shakes;
    CKesEffect& effect = Launch(c.id);
    ActorHooks.gameMessage = [&](int message, intptr_t a1, intptr_t, intptr_t, intptr_t) -> intptr_t {
      if (message == kReqCameraShake && a1 == 0) shakes.push_back(effect.m_frame);
      return 0;
    };
    kestest::WaveRecorder recorder;
    const int alive = Run(effect, 500);
    EXPECT_GT(alive, 40) << c.id;
    EXPECT_LT(alive, 60) << c.id << " ends with its animation";
    EXPECT_EQ(recorder.waves, c.waves) << c.id;
    EXPECT_EQ(shakes, c.shakes) << c.id;
    ActorHooks.gameMessage = keptGameMessage;
  }
}

TEST_F(StatusMarksTest, ACueWhoseAnimationIsMissingEndsOnItsFirstFrame) {
  for (int32_t id : {153, 750, 102, 795}) {
    CKesEffect& effect = Launch(id);
    EXPECT_FALSE(effect.Update()) << id;
    EXPECT_EQ(effect.m_frame, 0) << id;
  }
}

TEST_F(StatusMarksTest, TheFocusGlowsBlueFromFrame10To40) {
  WriteStr("Concentration.str", 60);
  CKesEffect& effect = Launch(750);
  for (int32_t frame = 0; frame < 45; ++frame) {
    master->m_color = 0xFF000000u;
    master->m_renderFlags = 0;
    ASSERT_TRUE(effect.Update());
    const bool window = frame >= 10 && frame <= 40;
    EXPECT_EQ(master->m_color, window ? 0xFF9B9BFFu : 0xFF000000u) << frame;
    EXPECT_EQ((master->m_renderFlags & 0x1u) != 0, window && frame % 2 == 0) << frame;
  }
}

// The afterimages of a dash, as the world's list holds them.
std::vector<const CHalluPC*> Afterimages(const CWorld& world) {
  std::vector<const CHalluPC*> copies;
  for (const CGameObject* object : world.m_objectList) {
    if (const auto* copy = dynamic_cast<const CHalluPC*>(object)) copies.push_back(copy);
  }
  return copies;
}

TEST_F(StatusMarksTest, AfterimagesStandEachHalfwayFromTheLastToTheMaster) {
  CPc& runner = AddWorldActor<CPc>(4300);
  runner.m_pos = {0, 0, 0};
  CKesEffect& effect = Launch(1081, &runner, {80, 0, 40});
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(effect.Update());
  const std::vector<const CHalluPC*> copies = Afterimages(*world);
  ASSERT_EQ(copies.size(), 4u) << "frames 0, 5, 10 and 15";
  const float xs[] = {80, 40, 20, 10};
  for (size_t i = 0; i < copies.size(); ++i) {
    EXPECT_FLOAT_EQ(copies[i]->m_pos.x, xs[i]) << i;
    EXPECT_FLOAT_EQ(copies[i]->m_pos.z, xs[i] / 2.0f) << i;
    EXPECT_EQ(copies[i]->m_color & 0x00FFFFFFu, 0xC8C800u) << "yellow";
  }
  EXPECT_EQ(runner.m_color & 0x00FFFFFFu, 0xC8C800u) << "the runner is tinted too";
}

TEST_F(StatusMarksTest, AfterimagesOfAPointOnTheMasterOrOfNoNumberStandOnTheMaster) {
  struct Case {
    const char* what;
    CVec3 offset;
  };
  for (const Case& c : {Case{"on the master", {5, 0, 5}}, Case{"no number", {NAN, 0, 1e30f}},
                        Case{"too far", {1e30f, -1e30f, 1e30f}}}) {
    CPc& runner = AddWorldActor<CPc>(4301);
    runner.m_pos = {5, 0, 5};
    CKesEffect& effect = Launch(1081, &runner, c.offset);
    const size_t before = Afterimages(*world).size();
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(effect.Update());
    const std::vector<const CHalluPC*> copies = Afterimages(*world);
    ASSERT_EQ(copies.size(), before + 3) << c.what;
    for (size_t i = before; i < copies.size(); ++i) {
      EXPECT_TRUE(std::isfinite(copies[i]->m_pos.x) && std::isfinite(copies[i]->m_pos.z)) << c.what;
    }
    EXPECT_TRUE(std::isfinite(effect.m_offset.x)) << c.what;
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
}

TEST_F(StatusMarksTest, AMasterThatIsNoPlayerCharacterLeavesNoAfterimage) {
  CKesEffect& effect = Launch(1081, master, {10, 0, 0});
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(effect.Update());
  EXPECT_TRUE(Afterimages(*world).empty());
  EXPECT_EQ(master->m_color & 0x00FFFFFFu, 0xC8C800u);
}

}  // namespace
