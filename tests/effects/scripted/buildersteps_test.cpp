// The builder scripts' steps: the random draws in their order, the matrix steps in whole degrees
// and the points they place, the master's facing, the texture lists and the launch.
#include "effects/scripted/buildersteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/player.h"
#include "context/interfacestate.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"

namespace {

constexpr int32_t kStepsMasterId = 4101;
constexpr int32_t kStepsLongEffect = 1580;
// The tables' sines are floats of whole degrees.
constexpr float kTableStep = 1e-4f;

class BuilderStepsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kStepsMasterId);
    effect = master->LaunchEffect(kStepsLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
  }
  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
};

TEST_F(BuilderStepsTest, EachDrawIsMadeInOrderEvenWhenItsValueIsNotUsed) {
  SRand(77);
  std::vector<int> plain;
  for (int i = 0; i < 5; ++i) plain.push_back(Rand());
  SRand(77);
  EXPECT_EQ(kessteps::R(0), 0) << "no range: the draw is made, its value is 0";
  EXPECT_EQ(kessteps::R(360), plain[1] % 360);
  EXPECT_EQ(kessteps::R(7), plain[2] % 7);
  EXPECT_EQ(kessteps::R(-3), 0);
  EXPECT_EQ(Rand(), plain[4]) << "the draws of R and the generator's own are one sequence";
}

TEST_F(BuilderStepsTest, ThePointOfAYawedMatrixStandsOnItsSide) {
  CEffectPrim* prim = kessteps::Launch(*effect, 15);
  ASSERT_NE(prim, nullptr);
  EXPECT_EQ(effect->m_prim, prim);
  prim->m_matrix.MakeIdentity();
  prim->m_matrix.tx = 10;
  prim->m_matrix.ty = 20;
  prim->m_matrix.tz = 30;
  const CVec3 moved = kessteps::Point(*prim, 1, 2, 3);
  EXPECT_EQ(moved.x, 11.0f);
  EXPECT_EQ(moved.y, 22.0f);
  EXPECT_EQ(moved.z, 33.0f);
  struct Case {
    float yaw;
    float expectX, expectZ;
  };
  for (const Case& c :
       {Case{90, 7, 0}, Case{90.9f, 7, 0}, Case{0, 0, 7}, Case{180, 0, -7}, Case{450, 7, 0}, Case{-90, -7, 0}}) {
    kessteps::Yaw(*prim, c.yaw);
    const CVec3 p = kessteps::Point(*prim, 0, 0, 7);
    EXPECT_NEAR(p.x, c.expectX, 7 * kTableStep) << c.yaw;
    EXPECT_NEAR(p.y, 0.0f, 7 * kTableStep) << c.yaw;
    EXPECT_NEAR(p.z, c.expectZ, 7 * kTableStep) << c.yaw;
  }
  // A tilt of 90 then a yaw of 90 lays the height axis along x; the other order keeps it upright.
  kessteps::TiltThenYaw(*prim, 90, 90);
  const CVec3 tilted = kessteps::Point(*prim, 0, -5, 0);
  EXPECT_NEAR(tilted.y, 0.0f, 5 * kTableStep);
  EXPECT_NEAR(std::fabs(tilted.x) + std::fabs(tilted.z), 5.0f, 5 * kTableStep);
  kessteps::YawThenTilt(*prim, 90, 0);
  EXPECT_NEAR(kessteps::Point(*prim, 0, -5, 0).y, -5.0f, 5 * kTableStep);
}

TEST_F(BuilderStepsTest, TheFacingAngleIsTurnedFromTheMastersDirection) {
  struct Case {
    float direction;
    int32_t angle;
  };
  for (const Case& c : {Case{200, 340}, Case{0, 180}, Case{180, 0}, Case{90.5f, 89}, Case{540, 0}}) {
    master->m_direction = c.direction;
    EXPECT_EQ(kessteps::FacingAngle(*master), c.angle) << c.direction;
  }
}

TEST_F(BuilderStepsTest, TheTextureListTakesTheCountAtThatMoment) {
  CEffectPrim* prim = kessteps::Launch(*effect, 13);
  ASSERT_NE(prim, nullptr);
  kessteps::Texture(*prim, "effect\\alpha_down.tga");
  EXPECT_EQ(prim->m_texList.size(), 1u);
  prim->m_texCount = 3;
  kessteps::Texture(*prim, "effect\\alpha_down.tga");
  EXPECT_EQ(prim->m_texList.size(), 3u);
  EXPECT_EQ(prim->m_texList[1], nullptr);
  prim->m_texCount = 0;  // a count a script wrote as 0 still has its first entry
  kessteps::Texture(*prim, "effect\\alpha_down.tga");
  EXPECT_EQ(prim->m_texList.size(), 1u);
  kessteps::Textures(*prim, {"effect\\a.tga", "effect\\b.tga"});
  EXPECT_EQ(prim->m_texCount, 2);
  EXPECT_EQ(prim->m_texList.size(), 2u);
}

TEST_F(BuilderStepsTest, FollowingAndMessagesReachWhatTheEffectKnows) {
  CPlayer& player = AddWorldPlayer<CPlayer>(4102);
  player.m_pos = {3, 4, 5};
  kessteps::FollowPlayer(*effect);
  EXPECT_EQ(effect->m_pos.z, 5.0f);
  EXPECT_EQ(kessteps::GroundHeight(1, 1), 0.0f) << "a world without ground";
  int shakes = 0;
  const auto kept = ActorHooks.gameMessage;
  ActorHooks.gameMessage = [&shakes](int message, intptr_t a1, intptr_t, intptr_t, intptr_t) -> intptr_t {
    shakes += message == 122 && a1 == 1;
    return 0;
  };
  kessteps::CameraShake(1);
  ActorHooks.gameMessage = kept;
  EXPECT_EQ(shakes, 1);
}

TEST_F(BuilderStepsTest, TheFirstFrameLaunchFollowsOnEveryFrameAndLaunchesOnFrameZeroOnly) {
  effect->SetDuration(kStepsLongEffect);
  effect->m_frame = 0;
  master->m_pos = {1, 2, 3};
  CEffectPrim* prim = kesbuild::LaunchOnFirstFrame(*effect, 15, {"effect\\a.tga", "effect\\b.tga"});
  ASSERT_NE(prim, nullptr);
  EXPECT_EQ(effect->m_prim, prim);
  EXPECT_EQ(effect->m_pos.z, 3.0f) << "followed before the launch";
  EXPECT_EQ(prim->m_renderFlags, kesbuild::kUsualRenderFlags);
  EXPECT_EQ(prim->m_duration, kStepsLongEffect);
  EXPECT_EQ(prim->m_texCount, 2);
  const size_t launched = effect->GetPrimList().size();
  for (int32_t frame : {1, 5}) {
    effect->m_frame = frame;
    master->m_pos = {0, 0, static_cast<float>(10 * frame)};
    EXPECT_EQ(kesbuild::LaunchOnFirstFrame(*effect, 15, "effect\\a.tga"), nullptr) << frame;
    EXPECT_EQ(kesbuild::LaunchOnFirstFrame(*effect, 15), nullptr) << frame;
    EXPECT_EQ(effect->m_pos.z, static_cast<float>(10 * frame)) << "the effect follows on every frame";
  }
  EXPECT_EQ(effect->GetPrimList().size(), launched) << "no launch after frame 0";
}

TEST_F(BuilderStepsTest, TheMinimalEffectsTestsTellAnyOnValueFromExactlyOne) {
  kestest::ScopedClientContext context;
  InterfaceState* options = ContextInterface();
  ASSERT_NE(options, nullptr);
  struct Case {
    int32_t value;
    bool on, one;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}}) {
    options->m_isMinEffect = c.value;
    EXPECT_EQ(kessteps::MinimalEffects(), c.on) << c.value;
    EXPECT_EQ(kessteps::MinimalEffectsOne(), c.one) << c.value;
  }
}

TEST_F(BuilderStepsTest, TheFadeStepsRiseFromZeroAndCountTheFadeOutFromTheEnd) {
  CEffectPrim* prim = kessteps::Launch(*effect, 15);
  ASSERT_NE(prim, nullptr);
  prim->m_duration = 45;
  prim->m_alpha = 254;
  kessteps::FadeInOut(*prim, 170.0f, 6.0f, 10);
  EXPECT_EQ(prim->m_alpha, 0.0f);
  EXPECT_EQ(prim->m_maxAlpha, 170.0f);
  EXPECT_EQ(prim->m_alphaSpeed, 170.0f / 6.0f) << "the float quotient, to the bit";
  EXPECT_EQ(prim->m_fadeOutFrame, 35);

  // The rise alone keeps the most alpha the primitive has and its fade-out frame.
  prim->m_maxAlpha = 90.0f;
  prim->m_alpha = 40.0f;
  kessteps::FadeIn(*prim, 20.0f);
  EXPECT_EQ(prim->m_alpha, 0.0f);
  EXPECT_EQ(prim->m_alphaSpeed, 90.0f / 20.0f);
  EXPECT_EQ(prim->m_fadeOutFrame, 35);
}

TEST_F(BuilderStepsTest, ALifeOfNoFramesDividesAsOne) {
  struct Case {
    int32_t frames;
    float life;
  };
  for (const Case& c : {Case{-5, 1.0f}, Case{0, 1.0f}, Case{1, 1.0f}, Case{57, 57.0f}}) {
    EXPECT_EQ(kessteps::Life(c.frames), c.life) << c.frames;
  }
}

}  // namespace
