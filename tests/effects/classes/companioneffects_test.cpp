// The sprite companions: the marbles' and the tuna's view directions, the marbles drawn only under
// the soul-orb switch, the flyers' direction, speed, start gaps, fade and end, and flights that
// have nowhere to go.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "context/chatstate.h"
#include "effects/classes/companionsprites.h"
#include "effects/classes/roottwisteffect.h"
#include "effects/classes/spritemableeffect.h"
#include "effects/classes/stemspeareffect.h"
#include "effects/classes/svgspiriteffect.h"
#include "effects/classes/tunapartyeffect.h"
#include "effects/particles/particleview.h"
#include "effects/particles/spriteparticle.h"
#include "support/context_fixture.h"
#include "support/pooled_effects.h"

namespace {

std::vector<const CParticle*> g_companionFiled;
const CParticle* g_companionFiling = nullptr;

void KeepCompanionPolygon(RenderPoly*, uint32_t) { g_companionFiled.push_back(g_companionFiling); }

float Radians(float degrees) { return degrees * kEffectHalfTurn / 180.0f; }

class CompanionEffectTest : public kestest::PooledEffectTest {
 protected:
  void SetUp() override {
    PooledEffectTest::SetUp();
    view.m_viewMatrix.MakeIdentity();
    view.m_longitude = 0.0f;
    act = MakeAct(kestest::SimpleAct({{-1, -1, -1, -1}}, {}));
    spr = MakeSpr(8, 8);
    g_companionFiled.clear();
  }
  // The sprite draws a picture in front of the camera and notes each polygon it files.
  void Hold(CSpriteParticle* sprite) {
    sprite->ReleaseResources();
    sprite->m_sprRes = spr;
    sprite->m_actRes = act;
    spr->AddRef();
    act->AddRef();
    sprite->m_submit = &KeepCompanionPolygon;
  }
  // Polygons the sprites filed in one draw of the effect.
  size_t FiledBy(CEffect& effect, const CSpriteParticle* only = nullptr) {
    g_companionFiled.clear();
    g_companionFiling = nullptr;
    effect.Render();
    size_t count = 0;
    for (const CParticle* filed : g_companionFiled) count += (only == nullptr || filed == only) ? 1 : 0;
    return count;
  }
  kestest::TestActor& Source(int32_t gid, CVec3 at) {
    kestest::TestActor& actor = AddWorldActor<kestest::TestActor>(gid);
    actor.m_pos = at;
    return actor;
  }

  CActRes* act = nullptr;
  CSprRes* spr = nullptr;
};

TEST(CompanionMotion, TheMarblesPictureIsOneOfTwelveFromSeventyFiveDegrees) {
  struct Case {
    float degrees, heading;
    int32_t motion;
  };
  const Case cases[] = {{1.2f, 0, 10},  {15.5f, 0, 10},  {16.5f, 0, 11}, {45.5f, 0, 11}, {46.5f, 0, 0},
                        {75.5f, 0, 0},  {104.5f, 0, 0},  {105.5f, 0, 1}, {345.5f, 0, 9}, {105.5f, 30, 0},
                        {10.5f, 30, 8}, {45.5f, 30, 10}, {370.5f, 0, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(CSpriteMableEffect::MotionFor(Radians(c.degrees), c.heading), c.motion) << c.degrees << " " << c.heading;
  }
}

TEST(CompanionMotion, TheTunasPictureIsOneOfEightFromAHundredFiftySevenAndAHalf) {
  struct Case {
    float degrees, heading;
    int32_t motion;
  };
  const Case cases[] = {{2.9f, 0, 5},   {157.6f, 0, 0}, {202.6f, 0, 1}, {157.4f, 0, 0},
                        {112.4f, 0, 7}, {517.6f, 0, 0}, {0.5f, 90, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(CTunaPartyEffect::MotionFor(Radians(c.degrees), c.heading), c.motion) << c.degrees << " " << c.heading;
  }
}

TEST_F(CompanionEffectTest, MarblesCircleAThirdApartAndAreDrawnOnlyUnderTheSwitch) {
  kestest::ScopedClientContext context;
  CSpriteMableEffect mable;
  mable.SetPosition(CVec3{10, 0, 20});
  mable.OnCreate();
  ASSERT_EQ(mable.Sprites().size(), 3u);
  for (CSpriteParticle* marble : mable.Sprites()) Hold(marble);
  mable.Update();
  EXPECT_EQ(mable.Sprites()[0]->m_motionIndex, 10) << "A 0 under heading 0";
  EXPECT_NEAR(mable.Sprites()[0]->m_position.x, 10 + std::sin(0.02f) * 6, 1e-4f);
  EXPECT_NEAR(mable.Sprites()[1]->m_position.z, 20 + std::cos(2.0943947f + 0.02f) * 6, 1e-4f);
  EXPECT_NEAR(mable.Sprites()[2]->m_position.y, std::sin(0.05f) * 3 - 6, 1e-4f);
  EXPECT_EQ(FiledBy(mable), 3u);
  context->m_chatSwitches.m_isSoulOrbShown = 0;
  const CVec3 before = mable.Sprites()[0]->m_position;
  mable.Update();
  EXPECT_EQ(FiledBy(mable), 0u) << "switch off: undrawn";
  EXPECT_NE(mable.Sprites()[0]->m_position.x, before.x) << "but still moving";
  context->m_chatSwitches.m_isSoulOrbShown = 1;
  EXPECT_EQ(FiledBy(mable), 3u);
  mable.Release();
  EXPECT_TRUE(mable.Sprites().empty());
}

TEST_F(CompanionEffectTest, TheTunaCirclesAtTenBelowItsMaster) {
  CTunaPartyEffect tuna;
  tuna.OnCreate();
  ASSERT_EQ(tuna.Sprites().size(), 1u);
  EXPECT_EQ(tuna.Sprites()[0]->m_tags[2], 1);
  tuna.Update();
  EXPECT_EQ(tuna.Sprites()[0]->m_motionIndex, 5);
  EXPECT_NEAR(tuna.Sprites()[0]->m_position.y, -10.0f, 1e-5f);
  EXPECT_NEAR(std::hypot(tuna.Sprites()[0]->m_position.x, tuna.Sprites()[0]->m_position.z), 10.0f, 1e-4f);
  tuna.Release();
}

TEST_F(CompanionEffectTest, TheRootStandsThreeAboveItsMasterWithItsWave) {
  CRootTwistEffect root;
  root.SetPosition(CVec3{1, 2, 3});
  root.OnCreate();
  root.OnStart();
  ASSERT_EQ(root.Sprites().size(), 1u);
  EXPECT_EQ(root.Sprites()[0]->m_frameDelay, 8.0f);
  EXPECT_NE(root.Sprites()[0]->m_flags & CParticle::kFlagOwnLayerColour, 0u);
  ASSERT_EQ(root.GetCues().size(), 1u);
  EXPECT_EQ(root.GetCues()[0].wave, "effect\\su_roottwist.wav");
  root.Update();
  EXPECT_FLOAT_EQ(root.Sprites()[0]->m_position.y, 5.0f);
  EXPECT_TRUE(root.IsAlive()) << "no master: the spot stays";
  root.SetMaster(4242);
  EXPECT_FALSE(root.IsAlive());
  root.Release();
}

TEST_F(CompanionEffectTest, AFlightsDirectionIsZeroTowardsPlusZAndTurnsClockwise) {
  struct Case {
    CVec3 source;
    int32_t direction;
  };
  const Case cases[] = {{{0, 0, 80}, 0}, {{80, 0, 0}, 90}, {{0, 0, -80}, 180}, {{-80, 0, 0}, 270}};
  int32_t gid = 700;
  for (const Case& c : cases) {
    Source(++gid, c.source);
    CStemSpearEffect spears;
    spears.SetSource(gid);
    spears.OnCreate();
    ASSERT_EQ(spears.Sprites().size(), 4u);
    for (const CSpriteParticle* spear : spears.Sprites()) {
      EXPECT_EQ(CompanionFlightDirection(*spear), c.direction) << c.source.x << " " << c.source.z;
      EXPECT_FLOAT_EQ(spear->m_frameDelay, 5.0f) << "80 units in 16 updates";
    }
    spears.Release();
  }
}

TEST_F(CompanionEffectTest, TheSpiritCoversEightyUnitsInSixteenUpdatesAndStepsEveryFifth) {
  Source(801, CVec3{0, 0, 80});
  CSvgSpiritEffect spirit;
  spirit.SetSource(801);
  spirit.OnCreate();
  ASSERT_NE(spirit.Spirit(), nullptr);
  auto* sprite = const_cast<CSpriteParticle*>(spirit.Spirit());
  Hold(sprite);
  std::vector<int32_t> advancedAt;
  std::vector<int32_t> drawnAt;
  for (int update = 1; update <= 16; ++update) {
    spirit.Step(0);
    const int32_t before = sprite->m_motionIndex;
    if (FiledBy(spirit) > 0) drawnAt.push_back(sprite->m_age);
    if (sprite->m_motionIndex != before) advancedAt.push_back(sprite->m_age);
  }
  EXPECT_EQ(advancedAt, (std::vector<int32_t>{5, 10, 15}));
  EXPECT_EQ(drawnAt.front(), 1);
  EXPECT_EQ(drawnAt.back(), 15);
  EXPECT_NEAR(sprite->m_position.z, 80.0f, 1e-3f);
  EXPECT_FLOAT_EQ(sprite->m_position.y, -10.0f);
  EXPECT_FALSE(spirit.IsAlive());
  spirit.Release();
}

TEST_F(CompanionEffectTest, TheFourthSpearFliesAtUpdatesThirteenToTwentySevenAndEndsTheEffect) {
  Source(802, CVec3{0, 0, 90});
  CStemSpearEffect spears;
  spears.SetPosition(CVec3{0, 0, 50});
  spears.SetSource(802);
  spears.OnCreate();
  ASSERT_EQ(spears.Sprites().size(), 4u);
  CSpriteParticle* last = spears.Sprites()[3];
  Hold(last);
  std::vector<int> drawnAt;
  int32_t firstAlphaAtTwelve = -1;
  for (int update = 1; update <= 28; ++update) {
    ASSERT_TRUE(spears.IsAlive()) << update;
    spears.Step(0);
    if (FiledBy(spears) > 0) drawnAt.push_back(update);
    if (update == 12) firstAlphaAtTwelve = spears.Sprites()[0]->m_alpha;
  }
  EXPECT_EQ(drawnAt.size(), 15u);
  EXPECT_EQ(drawnAt.front(), 13);
  EXPECT_EQ(drawnAt.back(), 27);
  EXPECT_FALSE(spears.IsAlive()) << "after the 28th update";
  EXPECT_EQ(last->m_alpha, 0) << "a late spear fades to 0 and stays there";
  EXPECT_EQ(firstAlphaAtTwelve, 255 - 40 * 2) << "the fade starts at the frame counter 10";
  spears.Release();
}

// Nowhere to fly: no source (it never resolved) or the source on the effect's own place.
TEST_F(CompanionEffectTest, AFlightWithoutSourceOrDistanceStaysAndFades) {
  Source(803, CVec3{5, 0, 5});
  for (int32_t source : {0, 803}) {
    CStemSpearEffect spears;
    spears.SetPosition(CVec3{5, 0, 5});
    spears.SetSource(source);
    spears.OnCreate();
    for (int update = 0; update < 20; ++update) spears.Step(0);
    for (const CSpriteParticle* spear : spears.Sprites()) {
      EXPECT_FALSE(std::isnan(spear->m_position.x)) << source;
      EXPECT_FLOAT_EQ(spear->m_position.x, 5.0f) << source;
      EXPECT_FLOAT_EQ(spear->m_position.z, 5.0f) << source;
    }
    EXPECT_EQ(spears.Sprites()[0]->m_alpha, 0) << source;
    spears.Release();
  }
}

}  // namespace
